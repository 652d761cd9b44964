#include "quitter/usecase/heart_recovery/heart_recovery_registration.h"

#include "quitter/router/screen_names.h"
#include "quitter/usecase/heart_recovery/setup_heart_recovery.h"

FeatureRegistration heartRecoveryRegistration() {
  FeatureRegistration registration;
  registration.feature = QStringLiteral("heart_recovery");
  registration.setUp = setupHeartRecovery;
  // Declared ahead of the feature: placeholder pages until it builds them.
  registration.screens = {
      {ScreenNames::kHeartRecovery, {"/heart-recovery"}, {}, {}},
  };
  return registration;
}
