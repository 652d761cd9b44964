#pragma once

#include <QCoro/QCoroTask>
#include <array>
#include <memory>

class AppRunTracker;
class PreferenceStore;
class TimeProvider;

// When the notification permission banner may come back after being closed: 0, 3, 7 and then
// 20 days after the last closing, never after the fourth. Shared by every screen that shows it.
class NotificationPermissionBannerCadence {
 public:
  static constexpr const char* kDismissCountKey = "notification_permission_banner_dismiss_count";
  static constexpr const char* kLastDismissAtKey =
      "notification_permission_banner_last_dismiss_at";
  static constexpr std::array<int, 4> kGapDays{0, 3, 7, 20};

  NotificationPermissionBannerCadence(std::shared_ptr<PreferenceStore> store,
                                      std::shared_ptr<TimeProvider> clock,
                                      std::shared_ptr<AppRunTracker> runTracker);

  bool shouldShow() const;
  QCoro::Task<> recordDismiss();

 private:
  std::shared_ptr<PreferenceStore> m_store;
  std::shared_ptr<TimeProvider> m_clock;
  std::shared_ptr<AppRunTracker> m_runTracker;
};
