#include "quitter/usecase/community/ui/time_ago_calculator.h"

#include "common/generated/app_localizations.h"

QString TimeAgoCalculator::calculate(const AppLocalizations& texts, const QDateTime& date,
                                     const QDateTime& now) {
  const qint64 seconds = date.secsTo(now);
  constexpr qint64 kMinute = 60;
  constexpr qint64 kHour = 60 * kMinute;
  constexpr qint64 kDay = 24 * kHour;
  if (seconds >= kDay) return texts.time_ago_days_simple(seconds / kDay);
  if (seconds >= kHour) return texts.time_ago_hours_simple(seconds / kHour);
  if (seconds >= kMinute) return texts.time_ago_minutes_simple(seconds / kMinute);
  return {};
}
