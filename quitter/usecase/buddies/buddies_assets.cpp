#include "quitter/usecase/buddies/buddies_assets.h"

#include <QtGlobal>

// Outside any namespace, as the resource initialiser requires.
static void initBuddiesAssetsResource() { Q_INIT_RESOURCE(buddies_assets); }

void initBuddiesAssets() {
  static const bool done = (initBuddiesAssetsResource(), true);
  (void)done;
}
