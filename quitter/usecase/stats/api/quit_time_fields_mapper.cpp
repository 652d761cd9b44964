#include "quitter/usecase/stats/api/quit_time_fields_mapper.h"

#include "common/generated/app_localizations.h"

namespace {
QString quitClockTwoDigits(qint64 value) {
  const QString text = QString::number(value);
  return text.size() == 1 ? "0" + text : text;
}
}  // namespace

std::vector<ValueLabel> QuitTimeFieldsMapper::firstColumns(const AppLocalizations& localizations,
                                                           const QuitTimeFields& fields) const {
  const auto plain = [](qint64 value) { return QString::number(value); };
  const ValueLabel years{plain(fields.years),
                         localizations.health_countdown_year(fields.years).toLower()};
  const ValueLabel months{plain(fields.months),
                          localizations.health_countdown_month(fields.months).toLower()};
  const QString dayLabel = localizations.health_countdown_day(fields.days).toLower();
  const QString hourLabel = localizations.health_countdown_hour(fields.hours).toLower();
  const QString minuteLabel = localizations.health_countdown_minute(fields.minutes).toLower();
  const QString secondLabel = localizations.health_countdown_second(fields.seconds).toLower();
  if (fields.years > 0) return {years, months, {plain(fields.days), dayLabel}};
  if (fields.months > 0) {
    return {months, {plain(fields.days), dayLabel}, {quitClockTwoDigits(fields.hours), hourLabel}};
  }
  if (fields.days > 0) {
    return {{plain(fields.days), dayLabel},
            {quitClockTwoDigits(fields.hours), hourLabel},
            {quitClockTwoDigits(fields.minutes), minuteLabel}};
  }
  return {{plain(fields.hours), hourLabel},
          {quitClockTwoDigits(fields.minutes), minuteLabel},
          {quitClockTwoDigits(fields.seconds), secondLabel}};
}
