/*
 * Turns a release moment into a day label by comparing calendar days in the zone given at
 * construction; the date and the stored present time are both converted first, and days other than
 * today and tomorrow, past ones included, show month and day.
 */
#include "quitter/usecase/cravings/tips/tips_of_the_day_time_formatter.h"

#include "common/generated/app_localizations.h"
#include "common/utils/human_readable_time_formatter.h"

TipsOfTheDayTimeFormatter::TipsOfTheDayTimeFormatter(QDateTime now, QTimeZone zone)
    : m_now(std::move(now)), m_zone(std::move(zone)) {}

QString TipsOfTheDayTimeFormatter::formatTipOfTheDayDate(const AppLocalizations& texts,
                                                         const QDateTime& date) const {
  const QDateTime local = date.toTimeZone(m_zone);
  const QDate today = m_now.toTimeZone(m_zone).date();
  if (local.date() == today) return texts.global_date_today();
  if (local.date() == today.addDays(1)) return texts.global_date_tomorrow();
  return HumanReadableTimeFormatter().formatSkeleton(local, u"MMMMd");
}
