#pragma once

#include <QCoro/QCoroTask>
#include <memory>

class NotificationPermissionCenter;
class PlatformWrapper;
class PreferenceStore;
class TimeProvider;

// Remembers when the notification page of the onboarding was skipped on iOS (so the home screen
// offers it again after a month) and how often Android refused the permission.
class NotificationPermissionDatabase {
 public:
  static constexpr const char* kSkippedDateKey = "permission_skipped_date";
  static constexpr const char* kAndroidDenialCountKey = "android_notification_permission_denial_count";

  NotificationPermissionDatabase(std::shared_ptr<PreferenceStore> store,
                                 std::shared_ptr<PlatformWrapper> platform,
                                 std::shared_ptr<NotificationPermissionCenter> center,
                                 std::shared_ptr<TimeProvider> clock);

  // iOS only: keeps the current local time; the write is not awaited.
  QCoro::Task<> setIosNotificationsPermissionSkipped();
  // iOS only: true when nothing (readable) is stored or more than 30 whole days have passed,
  // unless notifications are already authorised. A stored value that is not text throws.
  QCoro::Task<bool> shouldAskForIosNotificationsPermissionAgain();
  // Android only.
  QCoro::Task<> incrementAndroidNotificationPermissionDenialCount();

 private:
  std::shared_ptr<PreferenceStore> m_store;
  std::shared_ptr<PlatformWrapper> m_platform;
  std::shared_ptr<NotificationPermissionCenter> m_center;
  std::shared_ptr<TimeProvider> m_clock;
};
