#include "common/infrastructure/permissions/notification_permission_handler.h"

#include "common/infrastructure/permissions/notification_permission_database.h"

NotificationPermissionHandler::NotificationPermissionHandler(
    std::shared_ptr<NotificationPermissionCenter> center,
    std::shared_ptr<NotificationPermissionDatabase> database)
    : m_center(std::move(center)), m_database(std::move(database)) {}

QCoro::Task<bool> NotificationPermissionHandler::needsNotificationPermission() const {
  co_return true;
}

QCoro::Task<AuthorizationStatus> NotificationPermissionHandler::getNotificationPermissionStatus() {
  const NotificationSettings settings = co_await m_center->getNotificationSettings();
  co_return settings.authorizationStatus;
}

QCoro::Task<> NotificationPermissionHandler::enableIosProvisionalNotifications() {
  NotificationPermissionRequest request;
  request.alert = false;
  request.badge = false;
  request.sound = false;
  request.provisional = true;
  co_await m_center->requestPermission(request);
}

QCoro::Task<NotificationSettings> NotificationPermissionHandler::requestNotificationsPermission() {
  const NotificationSettings settings =
      co_await m_center->requestPermission(NotificationPermissionRequest{});
  if (settings.authorizationStatus == AuthorizationStatus::denied) {
    co_await m_database->incrementAndroidNotificationPermissionDenialCount();
  }
  co_return settings;
}

QCoro::Task<bool> NotificationPermissionHandler::canRequestPermission() {
  if (!co_await needsNotificationPermission()) co_return false;
  const AuthorizationStatus status = co_await getNotificationPermissionStatus();
  co_return status == AuthorizationStatus::notDetermined;
}

QCoro::Task<> NotificationPermissionHandler::requestPermissionOrOpenSettings() {
  if (co_await canRequestPermission()) {
    co_await requestNotificationsPermission();
  } else {
    co_await m_center->openNotificationSettings();
  }
}
