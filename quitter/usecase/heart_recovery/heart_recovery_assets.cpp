#include "quitter/usecase/heart_recovery/heart_recovery_assets.h"

#include <QtGlobal>

// Outside any namespace, as the resource initialiser requires.
static void initHeartRecoveryAssetsResource() { Q_INIT_RESOURCE(heart_recovery_assets); }

void initHeartRecoveryAssets() {
  static const bool done = (initHeartRecoveryAssetsResource(), true);
  (void)done;
}
