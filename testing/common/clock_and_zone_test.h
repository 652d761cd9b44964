#pragma once

#include <QTimeZone>
#include <memory>

#include "common/generated/app_localizations.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "platform/time_zone_provider.h"
#include "testing/common/app_language_test.h"
#include "testing/fixed_time_zone_provider.h"
#include "testing/virtual_clock.h"

// A virtual clock and a device zone the test chooses (UTC unless set) in the registry, with the
// app language English.
class ClockAndZoneTest : public AppLanguageTest {
 protected:
  void SetUp() override {
    AppLanguageTest::SetUp();
    auto& registry = ServiceRegistry::instance();
    registry.registerSingleton<TimeProvider>(m_clock);
    registry.registerFactory<TimeZoneProvider>(
        [this] { return std::make_shared<FixedTimeZoneProvider>(m_zone); });
    m_english = lookupAppLocalizations(Locale{"en", {}, {}});
  }

  void setZone(const QByteArray& ianaId) { m_zone = QTimeZone(ianaId); }
  // A wall-clock time of the test's zone.
  QDateTime local(int year, int month, int day, int hour, int minute = 0, int second = 0) const {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), m_zone);
  }
  const AppLocalizations& english() const { return *m_english; }

  std::shared_ptr<VirtualClock> m_clock = std::make_shared<VirtualClock>();
  QTimeZone m_zone = QTimeZone::utc();
  std::unique_ptr<AppLocalizations> m_english;
};
