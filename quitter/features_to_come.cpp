#include "quitter/features_to_come.h"

#include "quitter/notifications/payload.h"
#include "quitter/push/push_payload_types.h"
#include "quitter/router/screen_names.h"

using namespace ScreenNames;
using namespace std::chrono_literals;

namespace {

FeatureRegistration toCome(const QString& feature, std::vector<ScreenRegistration> screens = {}) {
  FeatureRegistration registration;
  registration.feature = feature;
  registration.screens = std::move(screens);
  return registration;
}

}  // namespace

std::vector<FeatureRegistration> featuresToCome() {
  FeatureRegistration appstoreRating = toCome(QStringLiteral("appstore_rating"));
  appstoreRating.startUpLoads = {{"AppRatingDatabase", {}}};
  appstoreRating.deferredChores = {{3s, "rating prompt", {}}};

  return {
      std::move(appstoreRating),
      toCome(QStringLiteral("debug"), {{kDebugDrawer, {}, {}, {}}}),
  };
}
