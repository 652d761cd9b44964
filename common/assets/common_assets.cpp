#include "common/assets/common_assets.h"

#include <QtGlobal>

// Outside any namespace, as the resource initialiser requires.
static void initCommonAssetsResource() { Q_INIT_RESOURCE(common_assets); }

void initCommonAssets() {
  static const bool done = (initCommonAssetsResource(), true);
  (void)done;
}
