#pragma once

// Makes the heart-recovery pictures readable under ":/packages/common/assets/health/"; safe to
// call again.
void initHeartRecoveryAssets();
