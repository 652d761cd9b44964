#include "quitter/usecase/overall_progress/overall_progress_assets.h"

#include <QtGlobal>

// Outside any namespace, as the resource initialiser requires.
static void initOverallProgressAssetsResource() { Q_INIT_RESOURCE(overall_progress_assets); }

void initOverallProgressAssets() {
  static const bool done = (initOverallProgressAssetsResource(), true);
  (void)done;
}
