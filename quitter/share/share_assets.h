#pragma once

// Makes the share library's pictures (network icons, logos of shared pictures) readable under
// ":/packages/common/assets". Safe to call often.
void initShareAssets();
