#pragma once

#include <QCoro/QCoroTask>
#include <memory>

#include "platform/notification_permission_center.h"

class NotificationPermissionDatabase;

// The one place that asks the system about the notification permission and requests it.
// Failures of the system calls reach the caller unchanged.
class NotificationPermissionHandler {
 public:
  NotificationPermissionHandler(std::shared_ptr<NotificationPermissionCenter> center,
                                std::shared_ptr<NotificationPermissionDatabase> database);

  QCoro::Task<bool> needsNotificationPermission() const;
  QCoro::Task<AuthorizationStatus> getNotificationPermissionStatus();
  // Quiet delivery, granted without a prompt.
  QCoro::Task<> enableIosProvisionalNotifications();
  // Alert, badge and sound: the system prompt while never asked. A denial is counted.
  QCoro::Task<NotificationSettings> requestNotificationsPermission();
  // Only a never-asked status can still be changed by a prompt.
  QCoro::Task<bool> canRequestPermission();
  // The prompt when it can still be shown, else the app's notification settings page.
  QCoro::Task<> requestPermissionOrOpenSettings();

 private:
  std::shared_ptr<NotificationPermissionCenter> m_center;
  std::shared_ptr<NotificationPermissionDatabase> m_database;
};
