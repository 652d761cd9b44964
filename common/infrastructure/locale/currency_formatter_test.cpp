#include "common/infrastructure/locale/currency_formatter.h"

#include <QFile>

#include "platform/crash_reporter.h"
#include "testing/common/app_language_test.h"

namespace {

using Currency = CurrencyFormatter::Currency;
using Options = CurrencyFormatter::Options;

const Currency kEuro{"€", 2, false, true, ",", "."};
const Currency kDollar{"$", 2, true, false, ".", ","};
const Currency kYen{"¥", 0, true, true, ".", ","};
const Currency kDinar{"KD", 3, true, true, ".", ","};

struct AmountCase {
  QString language;
  Currency currency;
  Options options;
  double amount;
  QString expected;
};

class CurrencyFormatterTest : public AppLanguageTest {};

TEST_F(CurrencyFormatterTest, WithTheUsersCurrency) {
  const Options shortForm{};
  const Options longForm{.longFormat = true};
  const Options wholeStripped{.stripWholeMoneyDecimals = true};
  const Options ownSeparators{.longFormat = true, .useCurrencySeparators = true};
  const AmountCase cases[] = {
      {"en", kEuro, shortForm, 12.5, "12.50 €"},
      {"en", kEuro, shortForm, 1234.567, "1,235 €"},
      {"en", kEuro, shortForm, 250000, "250K €"},
      {"en", kEuro, longForm, 1234.567, "1,234.57 €"},
      {"en", kEuro, longForm, 250000, "250,000.00 €"},
      // Decimals up to exactly 100, compact form only above 199,999.
      {"en", kEuro, shortForm, 100.0, "100.00 €"},
      {"en", kEuro, shortForm, 100.01, "100 €"},
      {"en", kEuro, shortForm, 199999.0, "199,999 €"},
      {"en", kEuro, shortForm, 199999.01, "200K €"},
      {"en", kEuro, shortForm, 200000.0, "200K €"},
      // Halves away from zero, on the exact stored value: 0.125 is exact, 2.675 lies just below.
      {"en", kEuro, shortForm, 0.125, "0.13 €"},
      {"en", kEuro, shortForm, -0.125, "-0.13 €"},
      {"en", kEuro, shortForm, 2.675, "2.67 €"},
      {"en", kEuro, shortForm, 100.5, "101 €"},
      // A currency without decimals never shows any, also below 100.
      {"en", kYen, shortForm, 5.4, "¥ 5"},
      {"en", kYen, longForm, 1234.5, "¥ 1,235"},
      // Other decimal counts are rounded to their own count and shown with two.
      {"en", kDinar, longForm, 1.2345, "KD 1.23"},
      {"en", kDinar, longForm, 1.2355, "KD 1.24"},
      // A digit count far beyond what a double holds rounds nothing away.
      {"en", Currency{"€", 3000000000, false, true, ",", "."}, longForm, 1234.5, "1,234.50 €"},
      {"en", Currency{"€", 3000000000, false, true, ",", "."}, longForm, 0.125, "0.13 €"},
      // No space between symbol and amount.
      {"en", kDollar, shortForm, 5, "$5.00"},
      {"en", kDollar, shortForm, 1234567, "$1.2M"},
      // Separators of the app language, not of the currency.
      {"de", kDollar, longForm, 1234.5, "$1.234,50"},
      {"de", kEuro, shortForm, 250000, "250.000 €"},
      {"de", kEuro, shortForm, 1234567, "1,2\u00A0Mio. €"},
      // Only plain spaces go: the no-break space inside a French number stays.
      {"fr", kDollar, longForm, 1234.5, "$1\u202F234,50"},
      {"fr", Currency{"€", 2, false, false, ",", " "}, shortForm, 250000, "250\u00A0k€"},
      // Whole amounts without decimals when asked.
      {"en", kEuro, wholeStripped, 100.0, "100 €"},
      {"en", kEuro, wholeStripped, 12.0, "12 €"},
      {"en", kEuro, wholeStripped, 12.5, "12.50 €"},
      {"en", kEuro, wholeStripped, 11.999, "12 €"},
      // The currency's own separators when asked.
      {"en", kEuro, ownSeparators, 1234.5, "1.234,50 €"},
      {"de", Currency{"CHF", 2, true, true, ".", "'"}, ownSeparators, 1234567.5, "CHF 1'234'567.50"},
      {"en", Currency{"€", 2, false, true, ",", "."},
       Options{.useCurrencySeparators = true}, 1234567, "1,2M €"},
      // Digits 0 to 9 in every language.
      {"ar", kEuro, longForm, 1234.5, "1,234.50 €"},
      {"hi", kEuro, longForm, 1234567.5, "1,234,567.50 €"},
      {"hi", kEuro, shortForm, 250000, "2.5\u00A0लाख €"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language.toStdString() + " " + c.currency.symbol.toStdString() + " " +
                 std::to_string(c.amount));
    setAppLanguage(c.language);
    EXPECT_EQ(CurrencyFormatter(c.currency, c.options).getFormattedAmount(c.amount), c.expected);
  }
}

struct LocaleCurrencyCase {
  QString language;
  Options options;
  double amount;
  QString expected;
};

TEST_F(CurrencyFormatterTest, WithoutACurrencyTheLanguagesOwnCurrencyIsShown) {
  const LocaleCurrencyCase cases[] = {
      {"en", {}, 12.5, "$12.50"},
      {"en", {}, 1234.567, "$1,235"},
      {"en", {}, 250000, "$250K"},
      {"en", {.longFormat = true}, 250000, "$250,000.00"},
      {"en", {.stripWholeMoneyDecimals = true}, 12.0, "$12"},
      {"en", {}, 100.5, "$101"},
      {"de", {}, 12.5, "12,50\u00A0€"},
      {"de", {.longFormat = true}, 1234.5, "1.234,50\u00A0€"},
      {"ja", {}, 12.5, "￥13"},
      {"hi", {.longFormat = true}, 1234567.5, "₹12,34,567.50"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language.toStdString() + " " + std::to_string(c.amount));
    setAppLanguage(c.language);
    EXPECT_EQ(CurrencyFormatter(std::nullopt, c.options).getFormattedAmount(c.amount), c.expected);
  }
}

QString lastCrashRecord() {
  QFile file(CrashReporter::instance().path());
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
  return QString::fromUtf8(lines.last());
}

TEST_F(CurrencyFormatterTest, ALanguageWithoutACurrencyRecordsTheFailureAndShowsZero) {
  setDeviceLocale("eo");  // Esperanto: number data, but no country and so no currency
  const QString zero = CurrencyFormatter(std::nullopt).getFormattedAmount(12.5);
  EXPECT_TRUE(zero.contains("0,00")) << zero.toStdString();
  EXPECT_FALSE(zero.contains("12")) << zero.toStdString();
  EXPECT_TRUE(lastCrashRecord().contains(
      "Trying to format 12.5 while quitterCurrency is null crashes"));

  // The zero keeps the shape of the amount that failed.
  const QString compactZero = CurrencyFormatter(std::nullopt).getFormattedAmount(250000);
  EXPECT_TRUE(compactZero.contains('0') && !compactZero.contains(',')) << compactZero.toStdString();
  EXPECT_TRUE(lastCrashRecord().contains("Trying to format 250000.0 while"));
}

}  // namespace
