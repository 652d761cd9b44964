#include "quitter/data/quitter_currency.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include "common/l10n/locale.h"
#include "common/utils/dart_json.h"
#include "common/utils/dart_json_object_writer.h"
#include "quitter/data/currency_translation_service.h"
#include "quitter/data/currency_translations.h"
#include "quitter/data/iso_currency_list.h"

namespace {

const char* const kEuroJson =
    R"({"code":"EUR","name":"Euro","namePlural":"euros","symbol":"€","decimal_digits":2,)"
    R"("decimal_separator":",","thousands_separator":".","symbol_on_left":false,)"
    R"("space_between_amount_and_symbol":true})";

TEST(QuitterCurrencyJson, ReadsAndWritesTheNineKeysInOrder) {
  const QuitterCurrency euro = QuitterCurrency::fromJson(DartJson::decode(kEuroJson).toMap());
  EXPECT_EQ(euro, QuitterCurrency("EUR", "Euro", "euros", QString::fromUtf8("€"), 2, ",", ".",
                                  false, true));
  EXPECT_EQ(euro.toJson().text(), QString::fromUtf8(kEuroJson));
}

TEST(QuitterCurrencyJson, RefusesMissingKeysAndOtherTypes) {
  const QVariantMap good = DartJson::decode(kEuroJson).toMap();
  for (const QString& key : good.keys()) {
    QVariantMap missing = good;
    missing.remove(key);
    EXPECT_THROW(QuitterCurrency::fromJson(missing), InvalidQuitterCurrency) << key.toStdString();
  }
  const struct {
    const char* key;
    const char* json;
  } wrongTypes[] = {
      {"decimal_digits", "2.0"},     {"decimal_digits", "\"2\""}, {"symbol_on_left", "\"false\""},
      {"symbol_on_left", "0"},       {"code", "978"},             {"namePlural", "null"},
      {"space_between_amount_and_symbol", "1"},
  };
  for (const auto& c : wrongTypes) {
    QVariantMap changed = good;
    changed.insert(c.key, DartJson::decode(QByteArray("[") + c.json + "]").toList().first());
    EXPECT_THROW(QuitterCurrency::fromJson(changed), InvalidQuitterCurrency) << c.key << c.json;
  }
}

TEST(QuitterCurrencyLookup, FindsCodesInAnyCaseAndFallsBackToUsd) {
  EXPECT_EQ(QuitterCurrency::fromCurrencyCode("eur").code(), "EUR");
  EXPECT_EQ(QuitterCurrency::fromCurrencyCode("JPY").decimalDigits(), 0);
  for (const char* unknown : {"XYZ", "", "EURO", "Euro"}) {
    EXPECT_EQ(QuitterCurrency::fromCurrencyCode(unknown).code(), "USD") << unknown;
    EXPECT_FALSE(QuitterCurrency::fromCurrencyCodeOrNull(unknown).has_value()) << unknown;
  }
  EXPECT_EQ(QuitterCurrency::fromCurrencyCodeOrNull("gbp")->code(), "GBP");
}

TEST(IsoCurrencyList, HoldsEveryCirculatingCurrencyOnceWithItsFields) {
  const QList<QuitterCurrency>& all = IsoCurrencyList::all();
  EXPECT_GT(all.size(), 150);
  static const QRegularExpression codeFormat("^[A-Z]{3}$");
  QStringList codes;
  for (const QuitterCurrency& currency : all) {
    EXPECT_TRUE(codeFormat.match(currency.code()).hasMatch()) << currency.code().toStdString();
    EXPECT_FALSE(currency.name().isEmpty()) << currency.code().toStdString();
    EXPECT_FALSE(currency.namePlural().isEmpty()) << currency.code().toStdString();
    EXPECT_FALSE(currency.symbol().isEmpty()) << currency.code().toStdString();
    EXPECT_FALSE(currency.decimalSeparator().isEmpty()) << currency.code().toStdString();
    EXPECT_NE(currency.decimalSeparator(), currency.thousandsSeparator())
        << currency.code().toStdString();
    EXPECT_GE(currency.decimalDigits(), 0);
    EXPECT_LE(currency.decimalDigits(), 4);
    EXPECT_FALSE(currency.symbol().contains(QChar(0x200F))) << currency.code().toStdString();
    codes.append(currency.code());
  }
  QStringList sorted = codes;
  sorted.sort();
  EXPECT_EQ(codes, sorted);
  EXPECT_EQ(QSet<QString>(codes.begin(), codes.end()).size(), codes.size());
  for (const char* code : {"USD", "EUR", "GBP", "JPY", "CHF", "INR", "BRL", "XAF"}) {
    EXPECT_TRUE(codes.contains(code)) << code;
  }
  EXPECT_FALSE(codes.contains("XXX")) << "no test or metal codes";
  EXPECT_FALSE(codes.contains("DEM")) << "no withdrawn currencies";
}

TEST(IsoCurrencyList, TakesSymbolPositionAndSeparatorsFromTheHomeLocale) {
  const struct {
    const char* code;
    const char* symbol;
    bool onLeft;
    bool space;
    const char* decimal;
  } cases[] = {
      {"USD", "$", true, false, "."},
      {"GBP", "£", true, false, "."},
      {"EUR", "€", false, true, ","},
      {"BRL", "R$", true, true, ","},
      {"PLN", "zł", false, true, ","},
      {"INR", "₹", true, false, "."},
  };
  for (const auto& c : cases) {
    const auto currency = IsoCurrencyList::find(c.code);
    ASSERT_TRUE(currency.has_value()) << c.code;
    EXPECT_EQ(currency->symbol(), QString::fromUtf8(c.symbol)) << c.code;
    EXPECT_EQ(currency->symbolOnLeft(), c.onLeft) << c.code;
    EXPECT_EQ(currency->spaceBetweenAmountAndSymbol(), c.space) << c.code;
    EXPECT_EQ(currency->decimalSeparator(), QString::fromLatin1(c.decimal)) << c.code;
  }
  EXPECT_EQ(IsoCurrencyList::find("USD")->name(), "US Dollar");
}

TEST(CurrencyTranslations, HasEveryLanguageForEveryRow) {
  const QStringList codes = CurrencyTranslations::codes();
  EXPECT_EQ(codes.size(), 35);
  EXPECT_EQ(CurrencyTranslations::languageKeys().size(), 27);
  for (const QString& code : codes) {
    for (const QString& key : CurrencyTranslations::languageKeys()) {
      const QString entry = CurrencyTranslations::getCurrencyPluralShort(code, key);
      EXPECT_FALSE(entry.isEmpty()) << code.toStdString() << " " << key.toStdString();
      EXPECT_NE(entry, code) << code.toStdString() << " " << key.toStdString();
      EXPECT_EQ(entry.at(0), entry.at(0).toUpper()) << "capitalised " << code.toStdString();
    }
  }
}

TEST(CurrencyTranslations, EnglishEntries) {
  const struct {
    const char* code;
    const char* english;
  } rows[] = {
      {"AED", "Dirhams"}, {"ILS", "Shekels"}, {"AUD", "Dollars"}, {"BRL", "Reais"},
      {"INR", "Rupees"},  {"CHF", "Francs"},  {"CAD", "Dollars"}, {"JPY", "Yen"},
      {"NZD", "Dollars"}, {"CNY", "Yuan"},    {"KRW", "Won"},     {"SEK", "Kronor"},
      {"CZK", "Korunas"}, {"PLN", "Zlotys"},  {"SGD", "Dollars"}, {"EUR", "Euros"},
      {"RON", "Leus"},    {"NOK", "Kroner"},  {"GBP", "Pounds"},  {"RUB", "Rubles"},
      {"MXN", "Pesos"},   {"HKD", "Dollars"}, {"TRY", "Liras"},   {"ZAR", "Rand"},
      {"HUF", "Forints"}, {"TWD", "Dollars"}, {"DKK", "Kroner"},  {"IDR", "Rupiahs"},
      {"UAH", "Hryvnias"}, {"THB", "Baht"},   {"USD", "Dollars"}, {"CLP", "Pesos"},
      {"PHP", "Pesos"},   {"SAR", "Riyals"},  {"MYR", "Ringgits"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(CurrencyTranslations::getCurrencyPluralShort(row.code, "en"), row.english) << row.code;
  }
}

TEST(CurrencyTranslationService, FallsBackToEnglishThenToTheCode) {
  const struct {
    const char* code;
    const char* key;
    const char* expected;
  } cases[] = {
      {"eur", "de", "Euro"},   {"EUR", "sv", "Euros"}, {"XYZ", "de", "XYZ"},
      {"EUR", "pt", "Euros"},  {"EUR", "es", "Euros"}, {"EUR", "fr", "Euros"},
      {"BRL", "pt_BR", "Reais"}, {"eur", "sv", "Euros"}, {"XYZ", "en", "XYZ"},
      {"BRL", "cs", "Reály"},  {"SEK", "da", "Kroner"}, {"DKK", "da", "Kroner"},
      {"SAR", "de", "Riyal"},  {"SAR", "ca", "Riyals"}, {"SEK", "de", "Kronen"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CurrencyTranslationService::getCurrencyPluralShortWithFallback(c.code, c.key),
              QString::fromUtf8(c.expected))
        << c.code << " " << c.key;
  }
  EXPECT_EQ(CurrencyTranslations::getCurrencyPluralShort("EUR", "sv"), "EUR");
  EXPECT_EQ(CurrencyTranslations::getCurrencyPluralShort("XYZ", "de"), "XYZ");
}

TEST(QuitterCurrency, HumanShortStringUsesTheLocalesLanguage) {
  const QuitterCurrency euro = QuitterCurrency::fromCurrencyCode("EUR");
  EXPECT_EQ(euro.toHumanShortString(Locale{"de", "", "AT"}), "Euro");
  EXPECT_EQ(euro.toHumanShortString(Locale{"pt", "", "BR"}), "Euros");
  EXPECT_EQ(QuitterCurrency::fromCurrencyCode("PLN").toHumanShortString(Locale{"pl", "", ""}),
            QString::fromUtf8("Złote"));
  // The Romanian leu, not the Arabic word for "to me".
  EXPECT_EQ(QuitterCurrency::fromCurrencyCode("RON").toHumanShortString(Locale{"ar", "", "EG"}),
            QString::fromUtf8("ليو"));
}

}  // namespace
