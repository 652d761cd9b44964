#pragma once

// Makes the live sessions' pictures available (a static library's resources need a nudge).
void initLiveSessionsAssets();
