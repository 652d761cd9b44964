#pragma once

// Makes the settings' pictures readable under ":/packages/common/assets/settings/"; safe to call
// again.
void initSettingsAssets();
