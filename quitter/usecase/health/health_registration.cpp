#include "quitter/usecase/health/health_registration.h"

#include <QVariantMap>

#include "common/widget/autopop_screen.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/data/current_quitter.h"
#include "quitter/notifications/payload.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/health/data/health_database.h"
#include "quitter/usecase/health/health_detail_screen.h"
#include "quitter/usecase/health/health_list_screen.h"
#include "quitter/usecase/health/health_notification_scheduler.h"
#include "quitter/usecase/health/setup_health.h"
#include "quitter/usecase/stats/api/external_quit_data.h"

namespace {

bool isHealthImprovement(const QString& id) {
  for (const HealthImprovement& improvement : HealthDatabase().healthImprovements()) {
    if (improvement.id == id) return true;
  }
  return false;
}

// A day and an hour into the quit: four improvements reached, the fifth under way.
Quitter healthSampleQuitter() {
  return Quitter(getIt<TimeProvider>()->now().addSecs(-25 * 3600), 20, 20, 5.0, std::nullopt);
}

}  // namespace

FeatureRegistration healthRegistration() {
  FeatureRegistration registration;
  registration.feature = QStringLiteral("health");
  registration.setUp = setupHealth;
  registration.notificationKinds = {
      {HealthNotificationScheduler::kPayloadType,
       [](const Payload& payload) {
         return "/health/detail?id=" + Payload::queryValue(payload.id);
       },
       4,
       [](QWidget* homeScreen) -> QCoro::Task<> {
         HealthNotificationScheduler scheduler(homeScreen);
         co_await scheduler.scheduleNotifications();
       }}};
  registration.screens = {
      {ScreenNames::kHealthList,
       {"/health"},
       [](const QVariantMap& arguments) -> QWidget* {
         if (const auto member = ExternalQuitData::fromArguments(arguments)) {
           return new HealthListScreen(member->nick, member->quitter);
         }
         const std::optional<Quitter>& quitter = currentQuitter();
         if (!quitter) return new AutoPopScreen;
         return new HealthListScreen(std::nullopt, *quitter);
       },
       [] { return new HealthListScreen(std::nullopt, healthSampleQuitter()); }},
      {ScreenNames::kHealthDetail,
       {"/health/detail"},
       [](const QVariantMap& arguments) -> QWidget* {
         const std::optional<Quitter>& quitter = currentQuitter();
         const QString id = arguments.value("id").toString();
         // A notification of another version may name an improvement no longer known.
         if (!quitter || !isHealthImprovement(id)) return new AutoPopScreen;
         const HealthDetailFrom from = arguments.value("fromNotification").toBool()
                                           ? HealthDetailFrom::notification
                                           : HealthDetailFrom::list;
         return new HealthDetailScreen(std::nullopt, *quitter,
                                       HealthDatabase().findHealthImprovement(id), from);
       },
       [] {
         return new HealthDetailScreen(std::nullopt, healthSampleQuitter(),
                                       HealthDatabase().findHealthImprovement("taste_smell"),
                                       HealthDetailFrom::list);
       }},
  };
  registration.routeLookups = [](RouteLookups& lookups) {
    lookups.hasHealthImprovement = isHealthImprovement;
  };
  return registration;
}
