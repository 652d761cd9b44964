/*
 * Checks the texts the builder makes from records with known figures, in several locales. Each
 * test fixes the quit moment and places the calculator's date a set number of days later, so the
 * expected numbers can be worked out by hand and do not depend on the clock. Locales are passed
 * explicitly for the same reason. The cases cover the four figures, the symbol's place and length,
 * cutting to whole amounts, the placeholder, and plural forms.
 */
#include "widget_extension/core/quitter_view_model_builder.h"

#include <gtest/gtest.h>

namespace QuitFigures {
namespace {

// Must stay the same moment as the quitDate text in the records below, or the day counts shift.
const QDateTime kBuilderQuitMoment(QDate(2020, 10, 10), QTime(12, 24, 42), Qt::UTC);
const QLocale kBuilderEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kBuilderGerman(QLocale::German, QLocale::Germany);

// Five a day from packs of five at 5.0 makes one cigarette cost 1, so the cigarettes avoided and
// the money saved are the same number.
QuitStatsCalculator sampleAt(QDateTime date, std::optional<Currency> currency = std::nullopt) {
  return QuitStatsCalculator(Quitter{"2020-10-10T12:24:42.000Z", 5, 5, 5.0, std::move(currency)},
                             std::move(date));
}

TEST(QuitterViewModelBuilderTest, TheSampleTenDaysOnShowsItsFourFigures) {
  const QuitterViewModelBuilder builder(kBuilderEnglish);
  // Ten days at five a day give 50 cigarettes and 50 saved. A day won back takes 240 cigarettes,
  // so 50 still show "0 days".
  const QuitterViewModel model =
      builder.makeQuitterViewModel(sampleAt(kBuilderQuitMoment.addDays(10)), false);
  EXPECT_EQ(model.daysWithoutSmoke, (StatViewModel{"10", "days without smoking", "days"}));
  EXPECT_EQ(model.cigarettesAvoided, (StatViewModel{"50", "cigarettes not smoked", "cigarettes"}));
  EXPECT_EQ(model.moneySaved, (StatViewModel{"50", "money saved", "saved"}));
  EXPECT_EQ(model.timeEarned, (StatViewModel{"0 days", "time won back", "time won back"}));
  EXPECT_EQ(model.currencySymbol, "$");
  EXPECT_EQ(
      builder.makeQuitterViewModel(sampleAt(kBuilderQuitMoment.addDays(10)), true).timeEarned.value,
      "0");
  // One day on, the corner label must switch to the singular.
  EXPECT_EQ(builder.makeQuitterViewModel(sampleAt(kBuilderQuitMoment.addDays(1)), false)
                .daysWithoutSmoke.cornerLabel,
            "day");
}

TEST(QuitterViewModelBuilderTest, TheSymbolStandsWhereTheCurrencySaysInTheLocalesGrouping) {
  struct Case {
    QLocale locale;
    bool onLeft;
    bool space;
    const char* expected;
  };
  // Four combinations of side and space in US English, then two in German to show that grouping
  // follows the locale while the side follows the currency.
  const Case cases[] = {
      {kBuilderEnglish, false, true, "1,234 €"}, {kBuilderEnglish, true, false, "€1,234"},
      {kBuilderEnglish, true, true, "€ 1,234"},  {kBuilderEnglish, false, false, "1,234€"},
      {kBuilderGerman, false, true, "1.234 €"},  {kBuilderGerman, true, false, "€1.234"},
  };
  for (const Case& test : cases) {
    // 1234 a pack, one a pack, one a day, for one day.
    const QuitStatsCalculator calculator(
        Quitter{"2020-10-10T12:24:42.000Z", 1, 1, 1234.0,
                Currency{"Euro", "euros", "€", test.onLeft, test.space}},
        kBuilderQuitMoment.addDays(1));
    // The expected text is unique to each case, so printing it is enough to tell which one failed.
    EXPECT_EQ(QuitterViewModelBuilder(test.locale).moneySavedText(calculator), test.expected)
        << test.expected;
  }
}

TEST(QuitterViewModelBuilderTest, WithoutCurrencyTheAmountStandsAloneAndTheCoinTakesTheLocales) {
  const auto calculator = sampleAt(kBuilderQuitMoment.addDays(10));
  EXPECT_EQ(QuitterViewModelBuilder(kBuilderGerman).moneySavedText(calculator), "50");
  // The amount has no symbol, but the view model still needs one for the coin and takes the euro
  // from the German locale.
  EXPECT_EQ(
      QuitterViewModelBuilder(kBuilderGerman).makeQuitterViewModel(calculator, true).currencySymbol,
      "€");
  // The C locale brings no symbol of its own, so this reaches the fallback.
  EXPECT_EQ(QuitterViewModelBuilder(QLocale::c()).localeCurrencySymbol(), "$");
}

TEST(QuitterViewModelBuilderTest, MoneyIsCutToAWholeAmount) {
  // One cigarette a day from packs of one, over one day, makes the amount saved equal to the price
  // passed in.
  const auto amount = [](double price) {
    const QuitStatsCalculator calculator(
        Quitter{"2020-10-10T12:24:42.000Z", 1, 1, price, std::nullopt},
        kBuilderQuitMoment.addDays(1));
    return QuitterViewModelBuilder(kBuilderEnglish).moneySavedText(calculator);
  };
  EXPECT_EQ(amount(49.999), "49");
  // The cut goes toward zero: rounding down would give -3.
  EXPECT_EQ(amount(-2.5), "-2");
  // An amount beyond 64 bits stops at the largest qint64 instead of overflowing.
  EXPECT_EQ(amount(1e300), "9,223,372,036,854,775,807");
}

TEST(QuitterViewModelBuilderTest, NoUsableQuitDateShowsThePlaceholder) {
  const QuitterViewModelBuilder builder(kBuilderEnglish);
  const QuitterViewModel placeholder = builder.placeholderViewModel();
  EXPECT_EQ(placeholder.daysWithoutSmoke, (StatViewModel{"...", "days without smoking", "days"}));
  EXPECT_EQ(placeholder.cigarettesAvoided,
            (StatViewModel{"...", "cigarettes not smoked", "cigarettes"}));
  EXPECT_EQ(placeholder.moneySaved, (StatViewModel{"...", "money saved", "saved"}));
  EXPECT_EQ(placeholder.timeEarned, (StatViewModel{"...", "time won back", "time won back"}));
  EXPECT_EQ(placeholder.currencySymbol, "$");
  // This date lacks the milliseconds of the other records and so does not parse. The euro is there
  // to show that the placeholder keeps the locale's "$" and ignores the record's currency.
  const QuitStatsCalculator unparsable(
      Quitter{"2020-10-10T12:24:42Z", 5, 5, 5.0, Currency{"Euro", "euros", "€", true, false}},
      kBuilderQuitMoment.addDays(10));
  EXPECT_EQ(builder.makeQuitterViewModel(unparsable, false), placeholder);
}

TEST(QuitterViewModelBuilderTest, ALongSymbolIsCutBeforeItReachesALayout) {
  // Forty characters against a limit of eight; the symbol has to be cut both for the coin and
  // inside the money text, which are built separately.
  const QString longSymbol = QString(40, QChar('X'));
  const auto model =
      QuitterViewModelBuilder(kBuilderEnglish)
          .makeQuitterViewModel(sampleAt(kBuilderQuitMoment.addDays(10),
                                         Currency{"X", "X", longSymbol, false, false}),
                                false);
  EXPECT_EQ(model.currencySymbol, QString(QuitterViewModelBuilder::kMaxSymbolLength, QChar('X')));
  EXPECT_EQ(model.moneySaved.value,
            "50" + QString(QuitterViewModelBuilder::kMaxSymbolLength, QChar('X')));
}

TEST(QuitterViewModelBuilderTest, ArabicTakesItsPluralFormsAndDigits) {
  const QuitterViewModelBuilder builder{QLocale(QLocale::Arabic, QLocale::Egypt)};
  const auto at = [&](int days) {
    return builder.makeQuitterViewModel(sampleAt(kBuilderQuitMoment.addDays(days)), false)
        .daysWithoutSmoke;
  };
  // Days 1, 2, 3 and 11 each fall in a different Arabic plural form: one, two, few and many.
  EXPECT_EQ(at(1).cornerLabel, QString::fromUtf8("يوم"));
  EXPECT_EQ(at(2).cornerLabel, QString::fromUtf8("يومان"));
  EXPECT_EQ(at(3).cornerLabel, QString::fromUtf8("أيام"));
  EXPECT_EQ(at(11).cornerLabel, QString::fromUtf8("يومًا"));
  EXPECT_EQ(at(3).value, QString::fromUtf8("٣"));
  EXPECT_EQ(at(3).label, QString::fromUtf8("أيام بلا تدخين"));
  // 720 cigarettes make three days won back, said with the number.
  const QuitStatsCalculator threeDaysWonBack(
      Quitter{"2020-10-10T12:24:42.000Z", 72, 20, 5.0, std::nullopt},
      kBuilderQuitMoment.addDays(10));
  // 72 a day for ten days is 720, and 720 / 240 is 3, which takes the "few" form and Arabic
  // digits.
  EXPECT_EQ(builder.timeWonBackText(threeDaysWonBack, false), QString::fromUtf8("٣ أيام"));
}

TEST(QuitterViewModelBuilderTest, TheEnglishTextsTakeEnglishPluralsInEveryOtherLocale) {
  // 240 cigarettes make one day won back; a locale without English plural rules must not make
  // it "1 days".
  const QuitStatsCalculator oneDayWonBack(
      Quitter{"2020-10-10T12:24:42.000Z", 24, 20, 5.0, std::nullopt},
      kBuilderQuitMoment.addDays(10));
  // 24 a day for ten days is exactly 240. US English serves as the control beside two locales
  // whose own rules do not single out 1.
  for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Malay, QLocale::Malaysia),
                                QLocale(QLocale::English, QLocale::UnitedStates)}) {
    // The expected text is the same for each locale, so the trace is what names the failing one.
    SCOPED_TRACE(locale.name().toStdString());
    EXPECT_EQ(QuitterViewModelBuilder(locale).timeWonBackText(oneDayWonBack, false), "1 day");
  }
}

}  // namespace
}  // namespace QuitFigures
