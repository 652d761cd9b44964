#include "quitter/usecase/stats/api/quitter_currency_formatter.h"

#include "quitter/data/quitter_currency.h"

CurrencyFormatter quitterCurrencyFormatter(const std::optional<QuitterCurrency>& currency,
                                           CurrencyFormatter::Options options) {
  if (!currency) return CurrencyFormatter(std::nullopt, options);
  CurrencyFormatter::Currency formatterCurrency;
  formatterCurrency.symbol = currency->symbol();
  formatterCurrency.decimalDigits = currency->decimalDigits();
  formatterCurrency.symbolOnLeft = currency->symbolOnLeft();
  formatterCurrency.spaceBetweenAmountAndSymbol = currency->spaceBetweenAmountAndSymbol();
  formatterCurrency.decimalSeparator = currency->decimalSeparator();
  formatterCurrency.thousandsSeparator = currency->thousandsSeparator();
  return CurrencyFormatter(formatterCurrency, options);
}
