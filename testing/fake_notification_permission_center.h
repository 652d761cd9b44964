#pragma once

#include <QList>
#include <exception>
#include <optional>

#include "platform/notification_permission_center.h"

// Scriptable notification permission: a status, the answer a request gets, and failures; every
// call is recorded.
class FakeNotificationPermissionCenter : public NotificationPermissionCenter {
 public:
  AuthorizationStatus status = AuthorizationStatus::notDetermined;
  // The status a request leaves behind; absent keeps the current one.
  std::optional<AuthorizationStatus> answerToRequest;
  // Thrown by the next call of each kind when set.
  std::exception_ptr settingsFailure;
  std::exception_ptr requestFailure;
  std::exception_ptr openSettingsFailure;

  QList<NotificationPermissionRequest> requests;
  int settingsReads = 0;
  int settingsPagesOpened = 0;

  QCoro::Task<NotificationSettings> getNotificationSettings() override;
  QCoro::Task<NotificationSettings> requestPermission(NotificationPermissionRequest request) override;
  QCoro::Task<> openNotificationSettings() override;
};
