#include "quitter/usecase/its_quit_time/its_quit_time_registration.h"

#include <QPointer>

#include "platform/detached_task.h"
#include "quitter/infrastructure/developer_action_names.h"
#include "quitter/usecase/its_quit_time/its_quit_time_notification_scheduler.h"

namespace {

// The developer tools' notice, 200 ms after the tap.
QCoro::Task<> notifyItIsQuitTime(QPointer<QWidget> context) {
  if (!context) co_return;
  ItsQuitTimeNotificationScheduler scheduler(context);
  co_await scheduler.scheduleNotification(std::chrono::milliseconds(200));
}

}  // namespace

FeatureRegistration itsQuitTimeRegistration() {
  FeatureRegistration registration;
  registration.feature = QStringLiteral("its_quit_time");
  registration.notificationKinds = {
      {ItsQuitTimeNotificationScheduler::kPayloadType,
       [](const Payload&) { return QStringLiteral("/health"); }, 2,
       [](QWidget* homeScreen) -> QCoro::Task<> {
         ItsQuitTimeNotificationScheduler scheduler(homeScreen);
         co_await scheduler.scheduleNotification();
       }}};
  registration.developerActions = {
      {DeveloperActionNames::kTimeToQuitNotification, [](QWidget* context) {
         runDetached(notifyItIsQuitTime(context), "The quit time notification failed");
       }}};
  return registration;
}
