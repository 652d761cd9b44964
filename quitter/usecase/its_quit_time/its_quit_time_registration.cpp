#include "quitter/usecase/its_quit_time/its_quit_time_registration.h"

#include "quitter/usecase/its_quit_time/setup_its_quit_time.h"

FeatureRegistration itsQuitTimeRegistration() {
  FeatureRegistration registration;
  registration.feature = QStringLiteral("its_quit_time");
  registration.setUp = setupItsQuitTime;
  return registration;
}
