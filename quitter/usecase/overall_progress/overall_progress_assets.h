#pragma once

// Makes the overall-progress picture readable under ":/packages/common/assets/"; safe to call
// again.
void initOverallProgressAssets();
