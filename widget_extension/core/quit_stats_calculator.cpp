/*
 * Computes the quit figures from a stored record and one fixed moment, without ever reading the
 * clock. Each figure starts from the quit date's text, parsed again on every call, and the time
 * elapsed since then. Cigarettes not smoked follow from that time, and both the money saved and
 * the days won back follow from the cigarettes. Fractions are kept through this chain and cut only
 * when a figure becomes whole days, hours or minutes.
 */
#include "widget_extension/core/quit_stats_calculator.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

#include "widget_extension/core/time_unit.h"

namespace QuitFigures {
namespace {

constexpr double kMillisecondsPerDay = 86'400'000.0;
constexpr double kSecondsWonBackPerCigarette = 6 * 60;

}  // namespace

QuitStatsCalculator::QuitStatsCalculator(Quitter quitter, QDateTime date)
    : m_quitter(std::move(quitter)), m_date(std::move(date)) {}

std::optional<QDateTime> QuitStatsCalculator::parseQuitDate(const QString& text) {
  // The optional last group accepts microseconds but is never read, which is how .123456 becomes
  // 123 ms.
  static const QRegularExpression pattern(QStringLiteral(
      "^(\\d{4})-(\\d{2})-(\\d{2})T(\\d{2}):(\\d{2}):(\\d{2})\\.(\\d{3})(\\d{3})?Z$"));
  const QRegularExpressionMatch match = pattern.match(text);
  if (!match.hasMatch()) return std::nullopt;
  const auto number = [&match](int group) { return match.captured(group).toInt(); };
  const QDate day(number(1), number(2), number(3));
  const QTime time(number(4), number(5), number(6), number(7));
  // The pattern checks only digits, so 30 February or hour 24 gets this far and is refused here.
  if (!day.isValid() || !time.isValid()) return std::nullopt;
  return QDateTime(day, time, Qt::UTC);
}

std::optional<double> QuitStatsCalculator::millisecondsSinceQuit() const {
  const auto quitMoment = parseQuitDate(m_quitter.quitDate);
  if (!quitMoment) return std::nullopt;
  const qint64 elapsed = quitMoment->msecsTo(m_date);
  return elapsed < 0 ? 0.0 : static_cast<double>(elapsed);
}

std::optional<DateComponents> QuitStatsCalculator::timeSinceQuit() const {
  const auto quitMoment = parseQuitDate(m_quitter.quitDate);
  if (!quitMoment) return std::nullopt;
  const qint64 elapsed = quitMoment->msecsTo(m_date);
  if (elapsed < 0) return DateComponents{};
  return dateComponentsFromSeconds(static_cast<double>(elapsed) / 1000.0);
}

// 90061 seconds are 1501 whole minutes: 1 day of 1440 leaves 61, which is 1 hour and 1 minute; the
// odd second is dropped.
DateComponents QuitStatsCalculator::dateComponentsFromSeconds(double seconds) {
  const double minutes = seconds / secondsPerUnit(TimeUnit::minute);
  const double rest = std::fmod(minutes, minutesPerUnit(TimeUnit::day));
  return DateComponents{wholeNumber(std::floor(minutes / minutesPerUnit(TimeUnit::day))),
                        wholeNumber(std::floor(rest / minutesPerUnit(TimeUnit::hour))),
                        wholeNumber(std::floor(std::fmod(rest, minutesPerUnit(TimeUnit::hour))))};
}

double QuitStatsCalculator::cigarettesNotSmoked() const {
  const double count = millisecondsSinceQuit().value_or(0.0) / kMillisecondsPerDay *
                       static_cast<double>(m_quitter.cigarettesPerDay);
  // A negative daily count would give a negative figure; it is held at zero, and the money and
  // days derived from it with it.
  return std::max(0.0, count);
}

double QuitStatsCalculator::moneySaved() const {
  const qint64 perPack = m_quitter.cigarettesPerPack <= 0 ? 1 : m_quitter.cigarettesPerPack;
  return m_quitter.packPrice * cigarettesNotSmoked() / static_cast<double>(perPack);
}

// 240 cigarettes at 360 seconds each are 86400 seconds, exactly one day.
qint64 QuitStatsCalculator::daysWonBack() const {
  return dateComponentsFromSeconds(cigarettesNotSmoked() * kSecondsWonBackPerCigarette)
      .day.value_or(0);
}

qint64 QuitStatsCalculator::daysWithoutSmoking() const {
  const auto components = timeSinceQuit();
  return components ? components->day.value_or(0) : 0;
}

qint64 QuitStatsCalculator::wholeNumber(double figure) {
  // The largest qint64 has no exact double, but 2^63 does, so the limits are compared against
  // that. The checks must precede the cast, which is undefined for NaN and for values out of
  // range.
  constexpr double kEnd = 9223372036854775808.0;  // 2^63
  if (std::isnan(figure)) return 0;
  if (figure >= kEnd) return std::numeric_limits<qint64>::max();
  if (figure <= -kEnd) return std::numeric_limits<qint64>::min();
  return static_cast<qint64>(std::trunc(figure));
}

}  // namespace QuitFigures
