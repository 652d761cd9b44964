#include "quitter/usecase/specialdays/special_days_database.h"

#include <stdexcept>

#include "platform/time_provider.h"
#include "platform/time_zone_provider.h"
#include "quitter/crash_reporting/crashlytics_manager.h"

namespace {

struct SpecialDayDate {
  const char* id;
  int month;
  int day;
  int hour;
};

constexpr SpecialDayDate kSpecialDayDates[] = {
    {"happy_new_year", 1, 1, 0},
    {"cancer_day", 2, 4, 9},
    {"no_tobacco_day", 5, 31, 9},
};

}  // namespace

SpecialDaysDatabase::SpecialDaysDatabase(std::shared_ptr<TimeProvider> clock,
                                         std::shared_ptr<TimeZoneProvider> zones)
    : m_clock(std::move(clock)), m_zones(std::move(zones)) {}

QList<SpecialDay> SpecialDaysDatabase::specialDays() const {
  const QTimeZone zone = m_zones->localTimeZone();
  const QDateTime now = m_clock->now();
  const int year = now.toTimeZone(zone).date().year();
  QList<SpecialDay> days;
  for (const SpecialDayDate& entry : kSpecialDayDates) {
    QDateTime date(QDate(year, entry.month, entry.day), QTime(entry.hour, 0), zone);
    // Always ahead: a day that has begun (or begins right now) waits for next year.
    if (date <= now) date = date.addYears(1);
    days.append({QString::fromLatin1(entry.id), date});
  }
  return days;
}

SpecialDay SpecialDaysDatabase::findSpecialDay(const QString& id) const {
  for (const SpecialDay& day : specialDays()) {
    if (day.id == id) return day;
  }
  const QString message = "Can't find special day with id '" + id + "'";
  CrashlyticsManager().log(message);
  throw std::invalid_argument(message.toStdString());
}
