#include "quitter/usecase/appstore_rating/appstore_rating_assets.h"

#include <QtGlobal>

// Outside any namespace, as the resource initialiser requires.
static void initAppstoreRatingAssetsResource() { Q_INIT_RESOURCE(appstore_rating_assets); }

void initAppstoreRatingAssets() {
  static const bool done = (initAppstoreRatingAssetsResource(), true);
  (void)done;
}
