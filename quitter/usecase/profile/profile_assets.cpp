#include "quitter/usecase/profile/profile_assets.h"

#include <QtGlobal>

// Outside any namespace, as the resource initialiser requires.
static void initProfileAssetsResource() { Q_INIT_RESOURCE(profile_assets); }

void initProfileAssets() {
  static const bool done = (initProfileAssetsResource(), true);
  (void)done;
}
