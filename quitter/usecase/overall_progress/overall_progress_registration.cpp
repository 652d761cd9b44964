/*
 * Describes the feature in one record: its name, the set-up function for its picture resource, and
 * its single screen.
 */
#include "quitter/usecase/overall_progress/overall_progress_registration.h"

#include "quitter/router/screen_names.h"
#include "quitter/usecase/overall_progress/overall_progress_assets.h"
#include "quitter/usecase/overall_progress/overall_progress_detail_screen.h"

FeatureRegistration overallProgressRegistration() {
  FeatureRegistration registration;
  registration.feature = QStringLiteral("overall_progress");
  registration.setUp = initOverallProgressAssets;
  // The screen needs nothing from its route, so the arguments are accepted and ignored.
  auto detail = [](const QVariantMap&) -> QWidget* { return new OverallProgressDetailScreen; };
  registration.screens = {
      {ScreenNames::kOverallProgressDetail, {}, detail, [] { return new OverallProgressDetailScreen; }},
  };
  return registration;
}
