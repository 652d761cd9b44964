#include "quitter/usecase/stats/stats_registration.h"

FeatureRegistration statsRegistration() {
  FeatureRegistration registration;
  registration.feature = QStringLiteral("stats");
  return registration;
}
