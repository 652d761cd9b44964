#include "quitter/usecase/location/location_registration.h"

#include "quitter/usecase/location/setup_location.h"

FeatureRegistration locationRegistration() {
  FeatureRegistration registration;
  registration.feature = QStringLiteral("location");
  registration.setUp = setupLocation;
  return registration;
}
