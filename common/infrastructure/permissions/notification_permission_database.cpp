#include "common/infrastructure/permissions/notification_permission_database.h"

#include <QDateTime>
#include <stdexcept>

#include "common/infrastructure/platform/platform_wrapper.h"
#include "platform/crash_reporter.h"
#include "platform/detached_task.h"
#include "platform/notification_permission_center.h"
#include "platform/preference_store.h"
#include "platform/time_provider.h"

namespace {
constexpr qint64 kMsecsPerDay = 24LL * 60 * 60 * 1000;
constexpr qint64 kDaysBeforeAskingAgain = 30;
}  // namespace

NotificationPermissionDatabase::NotificationPermissionDatabase(
    std::shared_ptr<PreferenceStore> store, std::shared_ptr<PlatformWrapper> platform,
    std::shared_ptr<NotificationPermissionCenter> center, std::shared_ptr<TimeProvider> clock)
    : m_store(std::move(store)),
      m_platform(std::move(platform)),
      m_center(std::move(center)),
      m_clock(std::move(clock)) {}

QCoro::Task<> NotificationPermissionDatabase::setIosNotificationsPermissionSkipped() {
  if (!m_platform->isIOS()) co_return;
  // Local wall time without a zone, with microseconds: "2025-03-05T14:05:09.123000".
  const QString now = m_clock->now().toLocalTime().toString("yyyy-MM-ddTHH:mm:ss.zzz") + "000";
  runDetached(m_store->setString(kSkippedDateKey, now), "Saving the skipped permission date failed");
}

QCoro::Task<bool> NotificationPermissionDatabase::shouldAskForIosNotificationsPermissionAgain() {
  if (!m_platform->isIOS()) co_return false;
  const NotificationSettings settings = co_await m_center->getNotificationSettings();
  if (settings.authorizationStatus == AuthorizationStatus::authorized) co_return false;
  if (!m_store->containsKey(kSkippedDateKey)) co_return true;
  const auto stored = m_store->getString(kSkippedDateKey);
  if (!stored) throw std::runtime_error("permission_skipped_date is not text");
  const QDateTime skipped = QDateTime::fromString(*stored, Qt::ISODateWithMs);
  if (!skipped.isValid()) co_return true;
  const qint64 elapsedDays = skipped.msecsTo(m_clock->now()) / kMsecsPerDay;
  co_return elapsedDays > kDaysBeforeAskingAgain;
}

QCoro::Task<> NotificationPermissionDatabase::incrementAndroidNotificationPermissionDenialCount() {
  if (!m_platform->isAndroid()) co_return;
  const qint64 count = m_store->getInt(kAndroidDenialCountKey).value_or(0);
  if (!co_await m_store->setInt(kAndroidDenialCountKey, count + 1)) {
    CrashReporter::instance().recordNonFatal("Saving the notification denial count failed");
  }
}
