#pragma once

// Makes the moderation's pictures readable under ":/packages/common/assets/". Safe to call often.
void initModerationAssets();
