#include "quitter/usecase/stats/api/money_label_generator.h"

#include "common/generated/app_localizations.h"
#include "quitter/data/quitter.h"

QString MoneyLabelGenerator::generateSavedMoneyLabel(const Locale& locale, const Quitter& quitter,
                                                     const AppLocalizations& localizations) const {
  if (!quitter.currency()) return localizations.main_money_saved();
  QString label = quitter.currency()->toHumanShortString(locale) + " " +
                  localizations.main_share_progress_saved();
  return label.remove(QLatin1Char('!'));
}
