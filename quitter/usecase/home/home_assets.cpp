#include "quitter/usecase/home/home_assets.h"

#include <QtGlobal>

// Outside any namespace, as the resource initialiser requires.
static void initHomeAssetsResource() { Q_INIT_RESOURCE(home_assets); }

void initHomeAssets() {
  static const bool done = (initHomeAssetsResource(), true);
  (void)done;
}
