#pragma once

// Makes the buddies' pictures available (a static library's resources need a nudge).
void initBuddiesAssets();
