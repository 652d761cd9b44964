#pragma once

// Makes the rating prompt's picture readable under ":/packages/common/assets/account/"; safe to
// call again.
void initAppstoreRatingAssets();
