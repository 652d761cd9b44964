#pragma once

#include <QLocale>
#include <QString>

#include "widget_extension/core/extension_strings.h"
#include "widget_extension/core/quit_stats_calculator.h"
#include "widget_extension/core/quitter_view_model.h"
#include "widget_extension/core/user_stats_number_formatter.h"

namespace QuitFigures {

// Turns the figures of a calculator into the texts of the companions, in one locale.
class QuitterViewModelBuilder {
 public:
  // A currency symbol longer than this many characters is cut before it reaches a layout.
  static constexpr int kMaxSymbolLength = 8;

  explicit QuitterViewModelBuilder(QLocale locale = QLocale());

  // The four figures of the calculator's record at its date; time won back as a bare day count
  // (`shortForm`) or as a days text. The placeholder when the quit date does not parse.
  QuitterViewModel makeQuitterViewModel(const QuitStatsCalculator& calculator,
                                        bool shortForm) const;
  // Every value "..." with its usual label: what shows while there are no quit data.
  QuitterViewModel placeholderViewModel() const;

  // The whole amount saved with the record's symbol placed as its currency says (no currency:
  // the number alone).
  QString moneySavedText(const QuitStatsCalculator& calculator) const;
  QString timeWonBackText(const QuitStatsCalculator& calculator, bool shortForm) const;
  // The locale's currency symbol, else "$".
  QString localeCurrencySymbol() const;

 private:
  QLocale m_locale;
  ExtensionStrings m_strings;
  UserStatsNumberFormatter m_numberFormatter;
};

}  // namespace QuitFigures
