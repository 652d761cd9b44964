#include "testing/fake_notification_permission_center.h"

#include <utility>

#include "testing/throw_if_set.h"

QCoro::Task<NotificationSettings> FakeNotificationPermissionCenter::getNotificationSettings() {
  ++settingsReads;
  throwIfSet(settingsFailure);
  co_return NotificationSettings{status};
}

QCoro::Task<NotificationSettings> FakeNotificationPermissionCenter::requestPermission(
    NotificationPermissionRequest request) {
  requests.append(request);
  throwIfSet(requestFailure);
  if (answerToRequest) status = *answerToRequest;
  co_return NotificationSettings{status};
}

QCoro::Task<> FakeNotificationPermissionCenter::openNotificationSettings() {
  ++settingsPagesOpened;
  throwIfSet(openSettingsFailure);
  co_return;
}
