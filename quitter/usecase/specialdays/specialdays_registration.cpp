#include "quitter/usecase/specialdays/specialdays_registration.h"

#include <QPointer>
#include <QVariantMap>
#include <stdexcept>

#include "common/navigation/app_navigator.h"
#include "common/widget/autopop_screen.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/infrastructure/developer_action_names.h"
#include "quitter/notifications/payload.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/specialdays/setup_specialdays.h"
#include "quitter/usecase/specialdays/special_day_detail_screen.h"
#include "quitter/usecase/specialdays/special_day_mapper.h"
#include "quitter/usecase/specialdays/special_days_database.h"
#include "quitter/usecase/specialdays/special_days_notification_scheduler.h"

namespace {

QWidget* specialDayScreenFor(const QString& id) {
  SpecialDay day;
  try {
    day = getIt<SpecialDaysDatabase>()->findSpecialDay(id);
  } catch (const std::invalid_argument&) {
    // An id from an old or foreign notification: nothing to greet.
    return new AutoPopScreen;
  }
  return new SpecialDayDetailScreen(day, getIt<SpecialDayMapper>());
}

// The developer tools' look at the first three special days.
QList<SpecialDay> firstThreeSpecialDays() { return getIt<SpecialDaysDatabase>()->specialDays().first(3); }

QCoro::Task<> notifyFirstSpecialDays(QPointer<QWidget> context) {
  for (const SpecialDay& day : firstThreeSpecialDays()) {
    if (!context) co_return;
    SpecialDaysNotificationScheduler scheduler(context);
    co_await scheduler.scheduleNotification(day, std::chrono::milliseconds(200));
  }
}

// Pushed in order: the third is on top, and Back walks down to the first.
void launchFirstSpecialDays(QWidget* context) {
  for (const SpecialDay& day : firstThreeSpecialDays()) {
    runDetached(AppNavigator(context).push(new SpecialDayDetailScreen(day, getIt<SpecialDayMapper>())),
                "The special day screen failed");
  }
}

}  // namespace

FeatureRegistration specialdaysRegistration() {
  FeatureRegistration registration;
  registration.feature = QStringLiteral("specialdays");
  registration.setUp = setupSpecialdays;
  registration.notificationKinds = {
      {SpecialDaysNotificationScheduler::kPayloadType,
       [](const Payload& payload) {
         return "/specialDay?id=" + Payload::queryValue(payload.id);
       },
       3,
       [](QWidget* homeScreen) -> QCoro::Task<> {
         SpecialDaysNotificationScheduler scheduler(homeScreen);
         co_await scheduler.scheduleNotifications();
       }}};
  registration.developerActions = {
      {DeveloperActionNames::kSpecialDayNotificationsNow,
       [](QWidget* context) {
         runDetached(notifyFirstSpecialDays(context), "The special day notifications failed");
       }},
      {DeveloperActionNames::kLaunchSpecialDayScreens, launchFirstSpecialDays}};
  registration.screens = {
      {ScreenNames::kSpecialDayDetail,
       {"/specialDay"},
       [](const QVariantMap& arguments) {
         return specialDayScreenFor(arguments.value("id").toString());
       },
       [] { return specialDayScreenFor(QStringLiteral("happy_new_year")); }},
  };
  return registration;
}
