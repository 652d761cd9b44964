#pragma once

#include <QHashFunctions>
#include <QString>
#include <QVariantMap>
#include <optional>
#include <stdexcept>

class DartJsonObjectWriter;
struct Locale;

// A currency as the quit data carry it. Immutable; equal when all nine fields are equal.
class QuitterCurrency {
 public:
  QuitterCurrency(QString code, QString name, QString namePlural, QString symbol,
                  qint64 decimalDigits, QString decimalSeparator, QString thousandsSeparator,
                  bool symbolOnLeft, bool spaceBetweenAmountAndSymbol);

  const QString& code() const { return m_code; }
  const QString& name() const { return m_name; }
  const QString& namePlural() const { return m_namePlural; }
  const QString& symbol() const { return m_symbol; }
  qint64 decimalDigits() const { return m_decimalDigits; }
  const QString& decimalSeparator() const { return m_decimalSeparator; }
  const QString& thousandsSeparator() const { return m_thousandsSeparator; }
  bool symbolOnLeft() const { return m_symbolOnLeft; }
  bool spaceBetweenAmountAndSymbol() const { return m_spaceBetweenAmountAndSymbol; }

  // Reads the nine keys with their exact JSON types (a map from DartJson::decode). Throws
  // InvalidQuitterCurrency when a key is missing or of another type.
  static QuitterCurrency fromJson(const QVariantMap& json);
  // The nine keys in the contract's order: "code", "name", "namePlural", "symbol",
  // "decimal_digits", "decimal_separator", "thousands_separator", "symbol_on_left",
  // "space_between_amount_and_symbol".
  DartJsonObjectWriter toJson() const;

  // The currency list's entry for the code (upper-cased); USD when the list has none.
  static QuitterCurrency fromCurrencyCode(const QString& code);
  // The same look-up; none when the list has no entry for the code.
  static std::optional<QuitterCurrency> fromCurrencyCodeOrNull(const QString& code);

  // The short plural name ("Euros") in the locale's language, English when the table lacks it.
  QString toHumanShortString(const Locale& locale) const;

  bool operator==(const QuitterCurrency& other) const = default;

 private:
  QString m_code;
  QString m_name;
  QString m_namePlural;
  QString m_symbol;
  qint64 m_decimalDigits;
  QString m_decimalSeparator;
  QString m_thousandsSeparator;
  bool m_symbolOnLeft;
  bool m_spaceBetweenAmountAndSymbol;
};

size_t qHash(const QuitterCurrency& currency, size_t seed = 0);

class InvalidQuitterCurrency : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};
