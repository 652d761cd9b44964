#include "quitter/usecase/onboarding/onboarding_assets.h"

#include <QtGlobal>

// Outside any namespace, as the resource initialiser requires.
static void initOnboardingAssetsResource() { Q_INIT_RESOURCE(onboarding_assets); }

void initOnboardingAssets() {
  static const bool done = (initOnboardingAssetsResource(), true);
  (void)done;
}
