#include "quitter/usecase/home/home_registration.h"

#include "quitter/router/screen_names.h"
#include "quitter/usecase/home/setup_home.h"

FeatureRegistration homeRegistration() {
  FeatureRegistration registration;
  registration.feature = QStringLiteral("home");
  registration.setUp = setupHome;
  // Declared ahead of the feature: placeholder pages until it builds them.
  registration.screens = {
      {ScreenNames::kHome, {"/", "/start", "/sign-in"}, {}, {}},
      {ScreenNames::kEditHomeOrder, {}, {}, {}},
  };
  return registration;
}
