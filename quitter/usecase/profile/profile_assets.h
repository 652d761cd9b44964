#pragma once

// Makes the profiles' pictures available (a static library's resources need a nudge).
void initProfileAssets();
