#include "quitter/notifications/notification_permission_banner_cadence.h"

#include <chrono>

#include "platform/preference_store.h"
#include "platform/time_provider.h"
#include "quitter/infrastructure/app_run_tracker.h"

namespace {

// Whole days, as a duration counts them: a day short of 24 hours is no day.
qint64 wholeDays(std::chrono::milliseconds elapsed) {
  return std::chrono::duration_cast<std::chrono::days>(elapsed).count();
}

}  // namespace

NotificationPermissionBannerCadence::NotificationPermissionBannerCadence(
    std::shared_ptr<PreferenceStore> store, std::shared_ptr<TimeProvider> clock,
    std::shared_ptr<AppRunTracker> runTracker)
    : m_store(std::move(store)), m_clock(std::move(clock)), m_runTracker(std::move(runTracker)) {}

bool NotificationPermissionBannerCadence::shouldShow() const {
  const qint64 count = m_store->getInt(kDismissCountKey).value_or(0);
  if (count < 0 || count >= static_cast<qint64>(kGapDays.size())) return false;
  const int gap = kGapDays[static_cast<size_t>(count)];
  if (count == 0) return wholeDays(m_runTracker->timeSinceFirstRun()) >= gap;
  const std::optional<qint64> lastDismissAt = m_store->getInt(kLastDismissAtKey);
  if (!lastDismissAt) return false;
  const qint64 now = m_clock->now().toMSecsSinceEpoch();
  return wholeDays(std::chrono::milliseconds(now - *lastDismissAt)) >= gap;
}

QCoro::Task<> NotificationPermissionBannerCadence::recordDismiss() {
  const qint64 count = m_store->getInt(kDismissCountKey).value_or(0);
  co_await m_store->setInt(kDismissCountKey, count + 1);
  co_await m_store->setInt(kLastDismissAtKey, m_clock->now().toMSecsSinceEpoch());
}
