#include "quitter/data/quitter_currency.h"

#include "common/l10n/locale.h"
#include "common/utils/dart_json.h"
#include "common/utils/dart_json_object_writer.h"
#include "quitter/data/currency_translation_service.h"
#include "quitter/data/iso_currency_list.h"

namespace {

QString stringAt(const QVariantMap& json, const char* key) {
  const QVariant value = json.value(QLatin1String(key));
  if (value.typeId() != QMetaType::QString) {
    throw InvalidQuitterCurrency(std::string("Currency key missing or not a string: ") + key);
  }
  return value.toString();
}

bool boolAt(const QVariantMap& json, const char* key) {
  const QVariant value = json.value(QLatin1String(key));
  if (value.typeId() != QMetaType::Bool) {
    throw InvalidQuitterCurrency(std::string("Currency key missing or not a boolean: ") + key);
  }
  return value.toBool();
}

qint64 intAt(const QVariantMap& json, const char* key) {
  const QVariant value = json.value(QLatin1String(key));
  if (!DartJson::isInteger(value)) {
    throw InvalidQuitterCurrency(std::string("Currency key missing or not an integer: ") + key);
  }
  return value.toLongLong();
}

}  // namespace

QuitterCurrency::QuitterCurrency(QString code, QString name, QString namePlural, QString symbol,
                                 qint64 decimalDigits, QString decimalSeparator,
                                 QString thousandsSeparator, bool symbolOnLeft,
                                 bool spaceBetweenAmountAndSymbol)
    : m_code(std::move(code)),
      m_name(std::move(name)),
      m_namePlural(std::move(namePlural)),
      m_symbol(std::move(symbol)),
      m_decimalDigits(decimalDigits),
      m_decimalSeparator(std::move(decimalSeparator)),
      m_thousandsSeparator(std::move(thousandsSeparator)),
      m_symbolOnLeft(symbolOnLeft),
      m_spaceBetweenAmountAndSymbol(spaceBetweenAmountAndSymbol) {}

QuitterCurrency QuitterCurrency::fromJson(const QVariantMap& json) {
  return QuitterCurrency(stringAt(json, "code"), stringAt(json, "name"),
                         stringAt(json, "namePlural"), stringAt(json, "symbol"),
                         intAt(json, "decimal_digits"), stringAt(json, "decimal_separator"),
                         stringAt(json, "thousands_separator"), boolAt(json, "symbol_on_left"),
                         boolAt(json, "space_between_amount_and_symbol"));
}

DartJsonObjectWriter QuitterCurrency::toJson() const {
  DartJsonObjectWriter json;
  json.addString("code", m_code)
      .addString("name", m_name)
      .addString("namePlural", m_namePlural)
      .addString("symbol", m_symbol)
      .addInt("decimal_digits", m_decimalDigits)
      .addString("decimal_separator", m_decimalSeparator)
      .addString("thousands_separator", m_thousandsSeparator)
      .addBool("symbol_on_left", m_symbolOnLeft)
      .addBool("space_between_amount_and_symbol", m_spaceBetweenAmountAndSymbol);
  return json;
}

QuitterCurrency QuitterCurrency::fromCurrencyCode(const QString& code) {
  if (auto found = fromCurrencyCodeOrNull(code)) return *found;
  return *IsoCurrencyList::find(QStringLiteral("USD"));
}

std::optional<QuitterCurrency> QuitterCurrency::fromCurrencyCodeOrNull(const QString& code) {
  return IsoCurrencyList::find(code.toUpper());
}

QString QuitterCurrency::toHumanShortString(const Locale& locale) const {
  return CurrencyTranslationService::getCurrencyPluralShortWithFallback(m_code,
                                                                        locale.languageCode);
}

size_t qHash(const QuitterCurrency& currency, size_t seed) {
  return qHashMulti(seed, currency.code(), currency.name(), currency.namePlural(),
                    currency.symbol(), currency.decimalDigits(), currency.decimalSeparator(),
                    currency.thousandsSeparator(), currency.symbolOnLeft(),
                    currency.spaceBetweenAmountAndSymbol());
}
