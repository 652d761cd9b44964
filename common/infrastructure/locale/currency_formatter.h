#pragma once

#include <QString>
#include <optional>

// Writes an amount of money in the user's currency for the app locale.
class CurrencyFormatter {
 public:
  // What the amount text takes from a currency.
  struct Currency {
    QString symbol;
    qint64 decimalDigits = 2;
    bool symbolOnLeft = false;
    bool spaceBetweenAmountAndSymbol = true;
    QString decimalSeparator;
    QString thousandsSeparator;
  };

  struct Options {
    // Never shortened: no whole-number rounding above 100, no compact form above 199,999.
    bool longFormat = false;
    // A whole amount is written without decimals ("100 €", not "100.00 €").
    bool stripWholeMoneyDecimals = false;
    // The currency's own separators instead of the app locale's.
    bool useCurrencySeparators = false;
  };

  // Without a currency the app locale's own currency is shown.
  explicit CurrencyFormatter(std::optional<Currency> currency);
  CurrencyFormatter(std::optional<Currency> currency, Options options);

  // Formatting in the locale's currency that fails is recorded as a non-fatal crash report and
  // shows zero instead; with a currency a failure throws.
  QString getFormattedAmount(double amount) const;

 private:
  // Shortened forms chosen by the amount (never with `longFormat`).
  struct Shape {
    bool hideDecimals;  // above 100
    bool compact;       // above 199,999
  };
  QString formatWithCurrency(const Currency& currency, double amount, Shape shape) const;
  // The zero shown after a failure keeps the failed amount's shape; `anyCurrencyWillDo` then
  // accepts a locale without a currency of its own (the generic sign ¤).
  QString formatInLocaleCurrency(double amount, Shape shape, bool anyCurrencyWillDo) const;

  std::optional<Currency> m_currency;
  Options m_options;
};
