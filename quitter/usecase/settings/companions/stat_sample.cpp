/*
 * Supplies the fixed figures the previews show. Only the currency of the money text comes from the
 * current quitter; the labels and the cigarette count come from the caller.
 */
#include "quitter/usecase/settings/companions/stat_sample.h"

#include "common/generated/app_localizations.h"
#include "quitter/data/current_quitter.h"
#include "quitter/data/quitter.h"
#include "quitter/usecase/stats/api/quitter_currency_formatter.h"

namespace StatSamples {

QString money() {
  // Stays empty without a current quitter; the formatter then gets no currency.
  std::optional<QuitterCurrency> currency;
  if (const auto& quitter = currentQuitter()) currency = quitter->currency();
  return quitterCurrencyFormatter(currency, {}).getFormattedAmount(142);
}

QList<StatSample> four(const AppLocalizations& texts, const QString& cigarettes) {
  return {{"calendar", "27", texts.main_days_without_smoking_lowercase()},
          {"flame", cigarettes, texts.main_cigs_not_smoked_lowercase()},
          {"money", money(), texts.main_money_saved_alone()},
          {"time", "2d 4h", texts.main_time_saved_lowercase()}};
}

}  // namespace StatSamples
