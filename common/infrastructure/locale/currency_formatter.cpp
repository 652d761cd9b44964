#include "common/infrastructure/locale/currency_formatter.h"

#include <unicode/numberformatter.h>
#include <unicode/ucurr.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/infrastructure/locale/current_locale.h"
#include "common/infrastructure/locale/icu_locale.h"
#include "common/infrastructure/locale/number_format.h"
#include "common/utils/double_text.h"
#include "platform/crash_reporter.h"

namespace {
constexpr double kDecimalsUpTo = 100.0;
constexpr double kFullUpTo = 199999.0;

bool isWhole(double value) { return std::trunc(value) == value; }
}  // namespace

CurrencyFormatter::CurrencyFormatter(std::optional<Currency> currency)
    : CurrencyFormatter(std::move(currency), Options{}) {}

CurrencyFormatter::CurrencyFormatter(std::optional<Currency> currency, Options options)
    : m_currency(std::move(currency)), m_options(options) {}

QString CurrencyFormatter::getFormattedAmount(double amount) const {
  const Shape shape{!m_options.longFormat && amount > kDecimalsUpTo,
                    !m_options.longFormat && amount > kFullUpTo};
  if (m_currency) return formatWithCurrency(*m_currency, amount, shape);
  try {
    return formatInLocaleCurrency(amount, shape, false);
  } catch (const std::exception& e) {
    CrashReporter::instance().recordNonFatal(
        "Trying to format " + doubleToShortestText(amount) + " while quitterCurrency is null crashes",
        QString::fromUtf8(e.what()));
    return formatInLocaleCurrency(0, shape, true);
  }
}

QString CurrencyFormatter::formatWithCurrency(const Currency& currency, double amount,
                                              Shape shape) const {
  const auto [hideDecimals, compact] = shape;
  // A fixed-point text has at most 20 decimals; more would change no double and could ask for
  // a text of billions of digits.
  const int digits = hideDecimals || currency.decimalDigits <= 0
                         ? 0
                         : int(std::min<qint64>(currency.decimalDigits, 20));
  // Rounded on the exact stored value, halves away from zero.
  const double rounded = QString::number(amount, 'f', digits).toDouble();
  const bool noDecimals = digits == 0 || (m_options.stripWholeMoneyDecimals && isWhole(rounded));

  const QString code = CurrentLocale().getAppLocaleCode();
  NumberFormat format = compact      ? NumberFormat::compact(code)
                        : noDecimals ? NumberFormat::pattern(code, QStringLiteral("#,##0"))
                                     : NumberFormat::pattern(code, QStringLiteral("#,##0.00"));
  if (m_options.useCurrencySeparators) {
    const QString localeDecimal = CurrentLocale().getDecimalSeparator();
    format.setSeparators(
        currency.decimalSeparator.isEmpty() ? localeDecimal : currency.decimalSeparator,
        currency.thousandsSeparator);
  }
  const QString number = format.format(rounded);

  QString text = currency.symbolOnLeft ? currency.symbol + ' ' + number : number + ' ' + currency.symbol;
  // Only plain spaces: narrow and no-break spaces of the locale's format stay.
  if (!currency.spaceBetweenAmountAndSymbol) text.remove(QChar(' '));
  return text;
}

QString CurrencyFormatter::formatInLocaleCurrency(double amount, Shape shape,
                                                  bool anyCurrencyWillDo) const {
  const auto [hideDecimals, compact] = shape;
  const icu::Locale locale = IcuLocale::forAppLocaleCode(CurrentLocale().getAppLocaleCode());
  char16_t isoCode[4] = {0};
  UErrorCode status = U_ZERO_ERROR;
  ucurr_forLocale(IcuLocale::withLikelyRegion(locale).getName(), isoCode, 4, &status);
  if (U_FAILURE(status) || isoCode[0] == 0) {
    if (!anyCurrencyWillDo) throw std::runtime_error("The locale has no currency of its own");
    std::copy_n(u"XXX", 4, isoCode);
  }
  status = U_ZERO_ERROR;
  const icu::CurrencyUnit unit(isoCode, status);
  if (U_FAILURE(status)) throw std::runtime_error("Unknown currency of the locale");

  auto formatter = icu::number::NumberFormatter::withLocale(locale)
                       .unit(unit)
                       .unitWidth(UNUM_UNIT_WIDTH_SHORT)
                       .grouping(UNUM_GROUPING_ON_ALIGNED)
                       .roundingMode(UNUM_ROUND_HALFUP);
  if (compact) {
    formatter = formatter.notation(icu::number::Notation::compactShort());
  } else {
    const int standardDigits = ucurr_getDefaultFractionDigits(isoCode, &status);
    const double rounded = QString::number(amount, 'f', std::max(standardDigits, 0)).toDouble();
    if (hideDecimals || (m_options.stripWholeMoneyDecimals && isWhole(rounded))) {
      formatter = formatter.precision(icu::number::Precision::fixedFraction(0));
    }
  }
  status = U_ZERO_ERROR;
  const icu::UnicodeString text = formatter.formatDouble(amount, status).toString(status);
  if (U_FAILURE(status)) throw std::runtime_error(std::string("Money format: ") + u_errorName(status));
  return IcuLocale::fromIcu(text);
}
