/*
 * Describes the heart recovery feature to the app: its setup function, its screen with the route,
 * and a lookup that tells whether a heart rate source exists. The screen has two builders, one for
 * normal use and one for the gallery, which first writes sample readings. Both fall back to
 * AutoPopScreen when there is no current quitter, since the real screen needs one.
 */
#include "quitter/usecase/heart_recovery/heart_recovery_registration.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariantMap>
#include <cmath>

#include "common/widget/autopop_screen.h"
#include "platform/app_paths.h"
#include "platform/native_host_heart_recovery.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/data/current_quitter.h"
#include "quitter/data/quitter.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/heart_recovery/data/rhr_repository.h"
#include "quitter/usecase/heart_recovery/setup_heart_recovery.h"
#include "quitter/usecase/heart_recovery/ui/heart_recovery_screen.h"

namespace {

// Sixty days of readings for the gallery, in the file the desktop's host reads: around 72 bpm
// until ten days ago, then falling towards 63, from a watch and (lately) a phone.
void writeHeartRecoveryGalleryReadings() {
  QFile file(NativeHostHeartRecovery::filePath());
  // An existing file is left alone, so readings already there survive and a second visit adds
  // nothing. If the file can't be opened, the gallery goes on without sample data.
  if (file.exists() || !file.open(QIODevice::WriteOnly)) return;
  const QDateTime now = getIt<TimeProvider>()->now();
  QJsonArray samples;
  for (int back = 59; back >= 0; --back) {
    // The sine adds a repeatable wobble of at most 1.5 bpm, so the gallery data has no random
    // part.
    const double wave = std::sin(back * 1.3) * 1.5;
    // Ignoring the wobble, day 10 gives 72, day 9 gives 63 + 5.4 = 68.4 and today gives 63.
    const double bpm = back >= 10 ? 72 + wave : 63 + back * 0.6 + wave;
    // Three hours before now, so that even today's reading, which lasts one minute, lies in the
    // past.
    const qint64 start = now.addDays(-back).addSecs(-3 * 3600).toMSecsSinceEpoch();
    samples.append(QJsonObject{{"startTime", start},
                               {"endTime", start + 60000},
                               {"beatsPerMinute", std::round(bpm * 10) / 10},
                               {"sourceId", back < 4 ? "phone" : "watch"},
                               {"sourceName", back < 4 ? "Phone" : "Watch"}});
  }
  file.write(QJsonDocument(QJsonObject{{"samples", samples}}).toJson());
}

}  // namespace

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
       []() -> QWidget* {
         // The readings must be written before the screen is created, or it could load without
         // them.
         writeHeartRecoveryGalleryReadings();
         const std::optional<Quitter>& quitter = currentQuitter();
         if (!quitter) return new AutoPopScreen;
         return new HeartRecoveryScreen(*quitter);
       }},
  };
  registration.routeLookups = [](RouteLookups& lookups) {
    // The repository is looked up when the lambda runs, not during registration, so the services
    // may be set up later.
    lookups.hasHeartRateSource = [] { return getIt<RhrRepository>()->hasDataSource(); };
  };
  return registration;
}
