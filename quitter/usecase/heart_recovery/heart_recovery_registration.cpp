#include "quitter/usecase/heart_recovery/heart_recovery_registration.h"

#include <QVariantMap>

#include "common/widget/autopop_screen.h"
#include "platform/service_registry.h"
#include "quitter/data/current_quitter.h"
#include "quitter/data/quitter.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/heart_recovery/data/rhr_repository.h"
#include "quitter/usecase/heart_recovery/setup_heart_recovery.h"
#include "quitter/usecase/heart_recovery/ui/heart_recovery_screen.h"

FeatureRegistration heartRecoveryRegistration() {
  FeatureRegistration registration;
  registration.feature = QStringLiteral("heart_recovery");
  registration.setUp = setupHeartRecovery;
  registration.screens = {
      {ScreenNames::kHeartRecovery,
       {"/heart-recovery"},
       [](const QVariantMap&) -> QWidget* {
         const std::optional<Quitter>& quitter = currentQuitter();
         if (!quitter) return new AutoPopScreen;
         return new HeartRecoveryScreen(*quitter);
       },
       {}},
  };
  registration.routeLookups = [](RouteLookups& lookups) {
    lookups.hasHeartRateSource = [] { return getIt<RhrRepository>()->hasDataSource(); };
  };
  return registration;
}
