#include "quitter/usecase/stats/api/duration_formatter.h"

#include <QStringList>
#include <cmath>

#include "common/generated/app_localizations.h"

namespace {
constexpr double kDaysPerYear = 365.25;

// The whole units of a duration; integer divisions truncate toward zero.
struct DurationUnits {
  double days;  // whole days
  qint64 hours;
  qint64 minutes;
  qint64 seconds;
  double years;

  explicit DurationUnits(std::chrono::microseconds duration) {
    const qint64 u = duration.count();
    days = static_cast<double>(u / 86'400'000'000);
    hours = u / 3'600'000'000;
    const qint64 wholeMinutes = u / 60'000'000;
    const qint64 wholeSeconds = u / 1'000'000;
    minutes = wholeMinutes - (wholeMinutes / 60) * 60;
    seconds = wholeSeconds - (wholeSeconds / 60) * 60;
    years = std::floor(days / kDaysPerYear);
  }
  double daysAfterYears() const { return std::floor(days - years * kDaysPerYear); }
  double hoursAfterDays(double dayCount) const {
    return std::floor(static_cast<double>(hours) - dayCount * 24 - years * kDaysPerYear * 24);
  }
};

QString durationTwoDigits(qint64 value) {
  return QString::number(value).rightJustified(2, QLatin1Char('0'));
}
}  // namespace

QString DurationFormatter::formatSmall(std::chrono::microseconds duration,
                                       const AppLocalizations& localizations) const {
  const DurationUnits units(duration);
  const double days = units.daysAfterYears();
  const double hours = units.hoursAfterDays(days);
  if (units.years > 0) return localizations.duration_years_short(static_cast<qint64>(units.years));
  if (days > 0) return localizations.duration_days_short(static_cast<qint64>(days));
  if (hours > 0) return localizations.duration_hours_short(static_cast<qint64>(hours));
  if (units.minutes > 0) return localizations.duration_minutes_short(units.minutes);
  return localizations.duration_seconds_short(durationTwoDigits(units.seconds));
}

QString DurationFormatter::formatCompact(std::chrono::microseconds duration,
                                         const AppLocalizations& localizations) const {
  const DurationUnits units(duration);
  const double days = units.daysAfterYears();
  const double hours = units.hoursAfterDays(days);
  QStringList parts;
  if (units.years > 0)
    parts.append(localizations.duration_years_short(static_cast<qint64>(units.years)));
  if (days > 0) parts.append(localizations.duration_days_short(static_cast<qint64>(days)));
  if (hours > 0) parts.append(localizations.duration_hours_short(static_cast<qint64>(hours)));
  if (units.minutes > 0) parts.append(localizations.duration_minutes_short(units.minutes));
  if (units.seconds > 0) {
    parts.append(localizations.duration_seconds_short(QString::number(units.seconds)));
  }
  if (parts.isEmpty()) return localizations.duration_seconds_short(QStringLiteral("0"));
  if (parts.size() == 1) return parts.first();
  return parts[0] + " " + parts[1];
}

QString DurationFormatter::format(std::chrono::microseconds duration,
                                  const AppLocalizations& localizations) const {
  const DurationUnits units(duration);
  const double rest = units.days - units.years * kDaysPerYear;
  const double months = std::floor(rest / kDaysPerYear * 12);
  const double days = std::floor(rest - months * kDaysPerYear / 12);
  const double hours =
      std::floor(static_cast<double>(units.hours) -
                 24 * (units.years * kDaysPerYear + months * kDaysPerYear / 12 + days));
  QStringList parts;
  if (units.years > 0) parts.append(localizations.time_year(static_cast<qint64>(units.years)));
  if (months > 0) parts.append(localizations.time_month(static_cast<qint64>(months)));
  if (days > 0) parts.append(localizations.time_day(static_cast<qint64>(days)));
  if (hours > 0) parts.append(localizations.time_hour(static_cast<qint64>(hours)));
  if (units.minutes > 0) parts.append(localizations.time_minute(units.minutes));
  if (units.seconds > 0) parts.append(localizations.time_second(units.seconds));
  // Below a second nothing is above zero: zero seconds then.
  if (parts.isEmpty()) return localizations.time_second(0);
  if (parts.size() == 1) return parts.first();
  return localizations.time_two_values_together(parts[0], parts[1]);
}
