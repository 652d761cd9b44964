#pragma once

// Makes the home pictures readable under ":/packages/common/assets/"; safe to call again.
void initHomeAssets();
