#pragma once

#include <QString>

#include "platform/notification_permission_center.h"

// The desktop has no per-app notification permission and no prompt: the first request is granted
// as asked (quietly when provisional) and the answer is kept in a small JSON file in the app's
// home, so it survives a restart. The file is the desktop's stand-in for the settings page: the
// status can be changed there ("authorized", "denied", "notDetermined", "provisional").
class LinuxNotificationPermissionCenter : public NotificationPermissionCenter {
 public:
  // The default file is "notification_permission.json" in the app's home.
  explicit LinuxNotificationPermissionCenter(QString statePath = {});

  QCoro::Task<NotificationSettings> getNotificationSettings() override;
  QCoro::Task<NotificationSettings> requestPermission(NotificationPermissionRequest request) override;
  // There is no settings page to open; tells where the status is kept.
  QCoro::Task<> openNotificationSettings() override;

  QString statePath() const { return m_statePath; }

 private:
  AuthorizationStatus readStatus() const;
  void writeStatus(AuthorizationStatus status) const;

  QString m_statePath;
};
