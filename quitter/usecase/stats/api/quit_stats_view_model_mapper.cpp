#include "quitter/usecase/stats/api/quit_stats_view_model_mapper.h"

#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <utility>

#include "common/infrastructure/locale/current_locale.h"
#include "platform/service_registry.h"
#include "platform/time_zone_provider.h"
#include "quitter/usecase/stats/api/quitter_currency_formatter.h"
#include "quitter/usecase/stats/api/wall_clock_time.h"

namespace {

// The wall-clock date-time `years` and `months` after `start`, on the last day of a shorter month.
QDateTime quitClockAnchor(const QDateTime& start, qint64 years, qint64 months,
                          const QTimeZone& zone) {
  const qint64 index = (start.date().month() - 1) + years * 12 + months;
  const int year = static_cast<int>(start.date().year() + index / 12);
  const int month = static_cast<int>(index % 12) + 1;
  const int day = std::min(start.date().day(), QDate(year, month, 1).daysInMonth());
  return wallClockTime(QDate(year, month, day), start.time(), zone);
}

}  // namespace

QuitStatsViewModelMapper::QuitStatsViewModelMapper(Quitter quitter, QuitStats quitStats)
    : m_quitter(std::move(quitter)), m_quitStats(std::move(quitStats)) {}

QuitStatsViewModel QuitStatsViewModelMapper::map(const AppLocalizations& /*localizations*/) const {
  QuitStatsViewModel model;
  model.notSmokedCigarettes = formatNotSmokedCigarettes();
  model.savedMoney = formatSavedMoney();
  model.quitTimeFields = formatQuitTimeFields();
  return model;
}

QString QuitStatsViewModelMapper::formatDaysSmokeFree() const {
  const qint64 micros = m_quitStats.timeSinceLastCigarette().count();
  if (micros < 0) return QStringLiteral("0");
  return CurrentLocale().getNumberFormat().format(static_cast<double>(micros / 86'400'000'000));
}

QString QuitStatsViewModelMapper::formatNotSmokedCigarettes() const {
  const double notSmoked = m_quitStats.notSmokedCigarettes();
  if (notSmoked < 0) return QStringLiteral("0");
  // Compact from 200,000 on: 199,999.9 still shows 199,999.
  if (std::floor(notSmoked) > 199999.0) {
    return CurrentLocale().getNumberFormatCompact().format(std::floor(notSmoked / 1000.0) * 1000);
  }
  return CurrentLocale().getNumberFormat().format(std::floor(notSmoked));
}

QString QuitStatsViewModelMapper::formatSavedMoney(bool showCurrencySymbol) const {
  // Also turns minus zero into zero.
  const double amount = m_quitStats.savedMoney() > 0 ? m_quitStats.savedMoney() : 0.0;
  if (showCurrencySymbol) {
    return quitterCurrencyFormatter(m_quitter.currency(), {.longFormat = true})
        .getFormattedAmount(amount);
  }
  NumberFormat format = CurrentLocale().getNumberFormatDecimalPattern();
  const int fractionDigits = amount > 99.0 ? 0 : 2;
  format.setMinimumFractionDigits(fractionDigits);
  format.setMaximumFractionDigits(fractionDigits);
  return format.format(amount);
}

QString QuitStatsViewModelMapper::formatSavedMoneyLong() const {
  return quitterCurrencyFormatter(m_quitter.currency(), {})
      .getFormattedAmount(m_quitStats.savedMoney());
}

QString QuitStatsViewModelMapper::formatTimeWonBackShort(
    const AppLocalizations& localizations) const {
  return m_durationFormatter.formatSmall(
      std::max(std::chrono::microseconds(m_quitStats.timeWonBack()), std::chrono::microseconds(0)),
      localizations);
}

QString QuitStatsViewModelMapper::formatTimeWonBackCompact(
    const AppLocalizations& localizations) const {
  return m_durationFormatter.formatCompact(
      std::max(std::chrono::microseconds(m_quitStats.timeWonBack()), std::chrono::microseconds(0)),
      localizations);
}

QuitTimeFields QuitStatsViewModelMapper::formatQuitTimeFields() const {
  const QDateTime& quitDate = m_quitter.quitDate();
  const QDateTime& now = m_quitStats.now();
  if (quitDate > now) return {};
  // Years, months and days step on the calendar of the device's zone, so a change of daylight
  // saving time moves no field; each step is taken only once its instant has passed, and what
  // is left below a day is real time. So a later instant never shows less than an earlier one,
  // also in the hour that a fall-back night repeats.
  const QTimeZone zone = getIt<TimeZoneProvider>()->localTimeZone();
  const QDateTime start = quitDate.toTimeZone(zone);
  const QDateTime end = now.toTimeZone(zone);

  qint64 years = end.date().year() - start.date().year();
  qint64 months = end.date().month() - start.date().month();
  if (months < 0) {
    years -= 1;
    months += 12;
  }
  // No step at all is the quit instant itself, also when its wall time is ambiguous.
  const auto anchorFor = [&](qint64 y, qint64 m) {
    return y == 0 && m == 0 ? start : quitClockAnchor(start, y, m, zone);
  };
  QDateTime anchor = anchorFor(years, months);
  while (anchor > end) {
    months -= 1;
    if (months < 0) {
      years -= 1;
      months += 12;
    }
    anchor = anchorFor(years, months);
  }

  const auto dayAfter = [&](qint64 days) {
    return days == 0 ? anchor : wallClockTime(anchor.date().addDays(days), start.time(), zone);
  };
  qint64 days = std::max<qint64>(anchor.date().daysTo(end.date()), 0);
  while (days > 0 && dayAfter(days) > end) --days;
  while (dayAfter(days + 1) <= end) ++days;

  const qint64 rest = dayAfter(days).msecsTo(end);
  QuitTimeFields fields;
  fields.years = years;
  fields.months = months;
  fields.days = days;
  fields.hours = rest / 3'600'000;
  fields.minutes = rest / 60'000 % 60;
  fields.seconds = rest / 1000 % 60;
  return fields;
}
