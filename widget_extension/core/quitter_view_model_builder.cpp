/*
 * Builds the display texts from a calculator's figures: a number, a label and a corner label for
 * each figure, plus a currency symbol. makeQuitterViewModel() first asks whether the quit date
 * gave a time span and falls back to the placeholder if not; otherwise it formats the days and
 * cigarettes itself and leaves money and time to their own methods. Labels, digits and the
 * fallback symbol follow the one locale given at construction.
 */
#include "widget_extension/core/quitter_view_model_builder.h"

#include <QTextBoundaryFinder>

namespace QuitFigures {
namespace {

const QString kPlaceholderValue = QStringLiteral("...");

// At most `limit` characters as a reader counts them (a flag or an accented letter is one).
QString cutToCharacters(const QString& text, int limit) {
  // `limit` must be at least 1, because the count is already 1 at the first comparison. With a
  // limit of 8, forty X's are cut at the eighth boundary; a shorter text runs out of boundaries
  // and is returned whole.
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  int count = 0;
  while (finder.toNextBoundary() != -1) {
    if (++count == limit) return text.left(finder.position());
  }
  return text;
}

}  // namespace

QuitterViewModelBuilder::QuitterViewModelBuilder(QLocale locale)
    : m_locale(locale), m_strings(locale), m_numberFormatter(locale) {}

QuitterViewModel QuitterViewModelBuilder::makeQuitterViewModel(
    const QuitStatsCalculator& calculator, bool shortForm) const {
  // This comes before any figure is read, so a record with an unusable date shows the locale's
  // symbol even when it has a currency of its own.
  if (!calculator.millisecondsSinceQuit()) return placeholderViewModel();
  const qint64 days = calculator.daysWithoutSmoking();
  // The same whole number goes to the formatter and to the plural choice, so the value and its
  // corner label agree.
  const qint64 cigarettes = QuitStatsCalculator::wholeNumber(calculator.cigarettesNotSmoked());
  const auto& currency = calculator.quitter().currency;
  // The braces fill the fields by position: value, label, corner label for each figure, in the
  // order QuitterViewModel declares them.
  return QuitterViewModel{
      {m_numberFormatter.formatNumber(days), m_strings.text("main_days_without_smoking_lowercase"),
       m_strings.format("day", days)},
      {m_numberFormatter.formatNumber(cigarettes), m_strings.text("main_cigs_not_smoked_lowercase"),
       m_strings.format("cigar", cigarettes)},
      {moneySavedText(calculator), m_strings.text("main_money_saved_lowercase"),
       m_strings.text("main_money_saved_alone")},
      {timeWonBackText(calculator, shortForm), m_strings.text("main_time_saved_lowercase"),
       m_strings.text("main_time_saved_lowercase")},
      currency ? cutToCharacters(currency->symbol, kMaxSymbolLength) : localeCurrencySymbol()};
}

QuitterViewModel QuitterViewModelBuilder::placeholderViewModel() const {
  // The labels with a plural take the form for 0, as there is no count to choose by.
  return QuitterViewModel{{kPlaceholderValue, m_strings.text("main_days_without_smoking_lowercase"),
                           m_strings.format("day", 0)},
                          {kPlaceholderValue, m_strings.text("main_cigs_not_smoked_lowercase"),
                           m_strings.format("cigar", 0)},
                          {kPlaceholderValue, m_strings.text("main_money_saved_lowercase"),
                           m_strings.text("main_money_saved_alone")},
                          {kPlaceholderValue, m_strings.text("main_time_saved_lowercase"),
                           m_strings.text("main_time_saved_lowercase")},
                          localeCurrencySymbol()};
}

QString QuitterViewModelBuilder::moneySavedText(const QuitStatsCalculator& calculator) const {
  const QString amount =
      m_numberFormatter.formatNumber(QuitStatsCalculator::wholeNumber(calculator.moneySaved()));
  const auto& currency = calculator.quitter().currency;
  if (!currency) return amount;
  const QString symbol = cutToCharacters(currency->symbol, kMaxSymbolLength);
  const QString separator = currency->spaceBetweenAmountAndSymbol ? QStringLiteral(" ") : QString();
  // For 1234 and "€", right with a space gives "1,234 €" in US English and left without one gives
  // "€1,234". A minus sign stays with the amount, so -2 on the left reads "€-2".
  return currency->symbolOnLeft ? symbol + separator + amount : amount + separator + symbol;
}

QString QuitterViewModelBuilder::timeWonBackText(const QuitStatsCalculator& calculator,
                                                 bool shortForm) const {
  const qint64 days = calculator.daysWonBack();
  return shortForm ? m_numberFormatter.formatNumber(days) : m_strings.format("time_day", days);
}

QString QuitterViewModelBuilder::localeCurrencySymbol() const {
  const QString symbol = m_locale.currencySymbol(QLocale::CurrencySymbol);
  // Some locales, such as the C locale, have no currency symbol, and the coin would be blank
  // without this.
  return symbol.isEmpty() ? QStringLiteral("$") : symbol;
}

}  // namespace QuitFigures
