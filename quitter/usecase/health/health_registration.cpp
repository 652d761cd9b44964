#include "quitter/usecase/health/health_registration.h"

#include <QPointer>
#include <QVariantMap>

#include "common/widget/app_texts.h"
#include "common/widget/autopop_screen.h"
#include "platform/detached_task.h"
#include "platform/local_notification_centre.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/data/current_quitter.h"
#include "quitter/infrastructure/developer_action_names.h"
#include "quitter/notifications/android_notification_channel_data.h"
#include "quitter/notifications/payload.h"
#include "quitter/notifications/payload_json_mapper.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/health/data/health_database.h"
#include "quitter/usecase/health/health_detail_screen.h"
#include "quitter/usecase/health/health_list_screen.h"
#include "quitter/usecase/health/health_notification_scheduler.h"
#include "quitter/usecase/health/setup_health.h"
#include "quitter/usecase/stats/api/external_quit_data.h"
#include "quitter/usecase/health/sources/health_sources_bottom_sheet.h"
#include "quitter/usecase/stats/api/quit_stats_calculator.h"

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

QCoro::Task<> scheduleHealthNotifications(QWidget* homeScreen) {
  HealthNotificationScheduler scheduler(homeScreen);
  co_await scheduler.scheduleNotifications();
}

// The developer tools' notification of the catalogue's first improvement after `delay`, with
// the figures of the stored quit data (none without them).
QCoro::Task<> notifyFirstHealthImprovement(QPointer<QWidget> context,
                                           std::chrono::milliseconds delay) {
  const std::optional<Quitter> quitter = currentQuitter();
  if (!quitter || !context) co_return;
  const QuitStats stats = QuitStatsCalculator(*quitter, getIt<TimeProvider>()->now()).calculate();
  HealthNotificationScheduler scheduler(context);
  co_await scheduler.scheduleNotification(HealthDatabase().healthImprovements().front(), stats,
                                          delay);
}

// A notification shown at once with a long text, which a tap handles like a health
// improvement's.
QCoro::Task<> showLoremIpsumNotification(QPointer<QWidget> context) {
  if (!context) co_return;
  const NotificationDetails details =
      AndroidNotificationChannelData::health(appTexts(context)).details();
  const QString payload = PayloadJsonMapper::toJson(
      Payload{HealthNotificationScheduler::kPayloadType,
              HealthDatabase().healthImprovements().front().id, {}, {}});
  const QString body = QStringLiteral(
      "Lorem ipsum dolor sit amet, consectetur adipiscing elit. Sed do eiusmod tempor "
      "incididunt ut labore et dolore magna aliqua. Ut enim ad minim veniam, quis nostrud "
      "exercitation ullamco laboris nisi ut aliquip ex ea commodo consequat. Duis aute irure "
      "dolor in reprehenderit in voluptate velit esse cillum dolore eu fugiat nulla pariatur. "
      "Excepteur sint occaecat cupidatat non proident, sunt in culpa qui officia deserunt "
      "mollit anim id est laborum.");
  co_await getIt<LocalNotificationCentre>()->show(0, QStringLiteral("plain title"), body, details,
                                                  payload);
}

DeveloperAction healthNotificationAfter(QLatin1StringView name, std::chrono::milliseconds delay) {
  return {name, [delay](QWidget* context) {
            runDetached(notifyFirstHealthImprovement(context, delay),
                        "The health notification failed");
          }};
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
       scheduleHealthNotifications}};
  registration.developerActions = {
      {DeveloperActionNames::kLoremIpsumNotification,
       [](QWidget* context) {
         runDetached(showLoremIpsumNotification(context), "The sample notification failed");
       }},
      healthNotificationAfter(DeveloperActionNames::kHealthNotificationNow,
                              std::chrono::milliseconds(200)),
      healthNotificationAfter(DeveloperActionNames::kHealthNotificationInFiveSeconds,
                              std::chrono::seconds(5)),
      {DeveloperActionNames::kScheduleHealthNotifications, [](QWidget* context) {
         runDetached(scheduleHealthNotifications(context), "The health schedule failed");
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
  registration.galleryDialogs = {
      {DeveloperActionNames::kHealthSourcesBottomSheet, [](QWidget* over) {
         runDetached(HealthSourcesBottomSheet::show(over), "The health sources sheet failed");
       }}};
  return registration;
}
