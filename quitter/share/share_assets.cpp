#include "quitter/share/share_assets.h"

#include <QtGlobal>

// Outside any namespace, as the resource initialiser requires.
static void initShareAssetsResource() { Q_INIT_RESOURCE(share_assets); }

void initShareAssets() {
  static const bool done = (initShareAssetsResource(), true);
  (void)done;
}
