#pragma once

#include <QString>

class AppLocalizations;
class Quitter;
struct Locale;

// The words under the money figure ("euros saved"; "Money saved" without a currency).
class MoneyLabelGenerator {
 public:
  QString generateSavedMoneyLabel(const Locale& locale, const Quitter& quitter,
                                  const AppLocalizations& localizations) const;
};
