#include "quitter/usecase/health/health_registration.h"

#include "quitter/router/screen_names.h"
#include "quitter/usecase/health/setup_health.h"

FeatureRegistration healthRegistration() {
  FeatureRegistration registration;
  registration.feature = QStringLiteral("health");
  registration.setUp = setupHealth;
  registration.screens = {
      {ScreenNames::kHealthList, {"/health"}, {}, {}},
      {ScreenNames::kHealthDetail, {"/health/detail"}, {}, {}},
  };
  return registration;
}
