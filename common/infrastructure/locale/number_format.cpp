#include "common/infrastructure/locale/number_format.h"

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/numberformatter.h>

#include <stdexcept>

#include "common/infrastructure/locale/icu_locale.h"

struct NumberFormat::Impl {
  icu::Locale locale;
  // The pattern-based formats; absent for the compact form.
  std::unique_ptr<icu::DecimalFormat> decimal;
  // The symbols of the compact form when they were replaced.
  std::optional<icu::DecimalFormatSymbols> compactSymbols;

  Impl() = default;
  Impl(const Impl& other)
      : locale(other.locale),
        decimal(other.decimal ? other.decimal->clone() : nullptr),
        compactSymbols(other.compactSymbols) {}

  icu::DecimalFormatSymbols symbols() const {
    if (decimal) return *decimal->getDecimalFormatSymbols();
    if (compactSymbols) return *compactSymbols;
    UErrorCode status = U_ZERO_ERROR;
    icu::DecimalFormatSymbols result(locale, status);
    IcuLocale::check(status, "Number symbols");
    return result;
  }

  icu::number::LocalizedNumberFormatter compactFormatter() const {
    auto formatter = icu::number::NumberFormatter::withLocale(locale)
                         .notation(icu::number::Notation::compactShort())
                         .roundingMode(UNUM_ROUND_HALFUP);
    if (compactSymbols) formatter = formatter.symbols(*compactSymbols);
    return formatter;
  }
};

NumberFormat::NumberFormat(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}
NumberFormat::NumberFormat(const NumberFormat& other)
    : m_impl(std::make_unique<Impl>(*other.m_impl)) {}
NumberFormat& NumberFormat::operator=(const NumberFormat& other) {
  if (this != &other) m_impl = std::make_unique<Impl>(*other.m_impl);
  return *this;
}
NumberFormat::NumberFormat(NumberFormat&&) noexcept = default;
NumberFormat& NumberFormat::operator=(NumberFormat&&) noexcept = default;
NumberFormat::~NumberFormat() = default;

NumberFormat NumberFormat::decimalPattern(const QString& localeCode) {
  auto impl = std::make_unique<Impl>();
  impl->locale = IcuLocale::forAppLocaleCode(localeCode);
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::NumberFormat> created(
      icu::NumberFormat::createInstance(impl->locale, UNUM_DECIMAL, status));
  IcuLocale::check(status, "Decimal format");
  auto* decimal = dynamic_cast<icu::DecimalFormat*>(created.get());
  if (!decimal) throw std::runtime_error("Decimal format: not a decimal pattern");
  created.release();
  impl->decimal.reset(decimal);
  impl->decimal->setRoundingMode(icu::DecimalFormat::kRoundHalfUp);
  return NumberFormat(std::move(impl));
}

NumberFormat NumberFormat::pattern(const QString& localeCode, const QString& pattern) {
  auto impl = std::make_unique<Impl>();
  impl->locale = IcuLocale::forAppLocaleCode(localeCode);
  UErrorCode status = U_ZERO_ERROR;
  auto symbols = std::make_unique<icu::DecimalFormatSymbols>(impl->locale, status);
  IcuLocale::check(status, "Number symbols");
  impl->decimal = std::make_unique<icu::DecimalFormat>(IcuLocale::toIcu(pattern), symbols.release(),
                                                        status);
  IcuLocale::check(status, "Number pattern");
  impl->decimal->setRoundingMode(icu::DecimalFormat::kRoundHalfUp);
  return NumberFormat(std::move(impl));
}

NumberFormat NumberFormat::compact(const QString& localeCode) {
  auto impl = std::make_unique<Impl>();
  impl->locale = IcuLocale::forAppLocaleCode(localeCode);
  return NumberFormat(std::move(impl));
}

void NumberFormat::setMinimumFractionDigits(int digits) {
  if (!m_impl->decimal) throw std::logic_error("The compact form chooses its own fraction digits");
  m_impl->decimal->setMinimumFractionDigits(digits);
}

void NumberFormat::setMaximumFractionDigits(int digits) {
  if (!m_impl->decimal) throw std::logic_error("The compact form chooses its own fraction digits");
  m_impl->decimal->setMaximumFractionDigits(digits);
}

void NumberFormat::setSeparators(const QString& decimalSeparator, const QString& groupingSeparator) {
  icu::DecimalFormatSymbols symbols = m_impl->symbols();
  const icu::UnicodeString decimal = IcuLocale::toIcu(decimalSeparator);
  const icu::UnicodeString grouping = IcuLocale::toIcu(groupingSeparator);
  symbols.setSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol, decimal);
  symbols.setSymbol(icu::DecimalFormatSymbols::kMonetarySeparatorSymbol, decimal);
  symbols.setSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol, grouping);
  symbols.setSymbol(icu::DecimalFormatSymbols::kMonetaryGroupingSeparatorSymbol, grouping);
  if (m_impl->decimal) {
    m_impl->decimal->setDecimalFormatSymbols(symbols);
  } else {
    m_impl->compactSymbols = symbols;
  }
}

QString NumberFormat::format(double value) const {
  if (m_impl->decimal) {
    icu::UnicodeString text;
    m_impl->decimal->format(value, text);
    return IcuLocale::fromIcu(text);
  }
  UErrorCode status = U_ZERO_ERROR;
  const icu::UnicodeString text = m_impl->compactFormatter().formatDouble(value, status).toString(status);
  IcuLocale::check(status, "Compact number");
  return IcuLocale::fromIcu(text);
}

std::optional<double> NumberFormat::parse(const QString& text) const {
  if (!m_impl->decimal || text.isEmpty()) return std::nullopt;
  const icu::UnicodeString input = IcuLocale::toIcu(text);
  icu::Formattable result;
  icu::ParsePosition position(0);
  m_impl->decimal->parse(input, result, position);
  if (position.getErrorIndex() >= 0 || position.getIndex() != input.length()) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  const double value = result.getDouble(status);
  if (U_FAILURE(status)) return std::nullopt;
  return value;
}

QString NumberFormat::decimalSeparator() const {
  return IcuLocale::fromIcu(
      m_impl->symbols().getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
}
