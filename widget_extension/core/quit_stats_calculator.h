#pragma once

#include <QDateTime>
#include <optional>

#include "widget_extension/core/date_components.h"
#include "widget_extension/core/quitter.h"

namespace QuitFigures {

// The quit figures of a record at one moment, counted in milliseconds: a duration before the
// quit moment counts as zero. Every figure is of `date`, the moment given (a timeline entry's
// date, or now on the watch), so the figures of one entry always belong together.
class QuitStatsCalculator {
 public:
  QuitStatsCalculator(Quitter quitter, QDateTime date);

  // "yyyy-MM-dd'T'HH:mm:ss.SSS'Z'" in UTC, the Z a literal; six fraction digits are read too,
  // cut to milliseconds. None for any other text.
  static std::optional<QDateTime> parseQuitDate(const QString& text);

  // From the quit moment to `date`, never negative; none when the quit date does not parse.
  std::optional<double> millisecondsSinceQuit() const;
  // Days, hours and minutes from the quit moment to `date`; empty components while the quit
  // moment is after `date`; none when the quit date does not parse.
  std::optional<DateComponents> timeSinceQuit() const;
  static DateComponents dateComponentsFromSeconds(double seconds);

  // Cigarettes not smoked, unrounded: never negative, 0 when the quit date does not parse.
  double cigarettesNotSmoked() const;
  // Money saved, unrounded: the price of the cigarettes not smoked (a count per pack of 0 or
  // less taken as 1).
  double moneySaved() const;
  // Whole days won back: 6 minutes per cigarette not smoked.
  qint64 daysWonBack() const;
  // Whole days without smoking.
  qint64 daysWithoutSmoking() const;

  // A figure as a whole number toward zero, within the 64-bit range (NaN gives 0), so absurd
  // prices or counts never overflow a conversion.
  static qint64 wholeNumber(double figure);

  const Quitter& quitter() const { return m_quitter; }
  const QDateTime& date() const { return m_date; }

 private:
  Quitter m_quitter;
  QDateTime m_date;
};

}  // namespace QuitFigures
