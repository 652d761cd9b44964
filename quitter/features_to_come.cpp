#include "quitter/features_to_come.h"

#include "quitter/router/screen_names.h"

using namespace ScreenNames;

namespace {

FeatureRegistration toCome(const QString& feature, std::vector<ScreenRegistration> screens = {}) {
  FeatureRegistration registration;
  registration.feature = feature;
  registration.screens = std::move(screens);
  return registration;
}

}  // namespace

std::vector<FeatureRegistration> featuresToCome() {
  return {
      toCome(QStringLiteral("debug"), {{kDebugDrawer, {}, {}, {}}}),
  };
}
