#pragma once

#include <QCoro/QCoroTask>

// Whether the system lets the app show notifications.
enum class AuthorizationStatus { authorized, denied, notDetermined, provisional };

struct NotificationSettings {
  AuthorizationStatus authorizationStatus = AuthorizationStatus::notDetermined;
};

// What a permission request asks the system for.
struct NotificationPermissionRequest {
  bool alert = true;
  bool announcement = false;
  bool badge = true;
  bool carPlay = false;
  bool criticalAlert = false;
  bool provisional = false;
  bool sound = true;
  bool providesAppNotificationSettings = false;
  bool operator==(const NotificationPermissionRequest&) const = default;
};

// The system's notification permission and the app's notification page in the system settings.
class NotificationPermissionCenter {
 public:
  virtual ~NotificationPermissionCenter() = default;

  virtual QCoro::Task<NotificationSettings> getNotificationSettings() = 0;
  // Shows the system prompt where the system has one; answers the settings after the request.
  virtual QCoro::Task<NotificationSettings> requestPermission(
      NotificationPermissionRequest request) = 0;
  // Completes when the system settings page has been opened.
  virtual QCoro::Task<> openNotificationSettings() = 0;
};
