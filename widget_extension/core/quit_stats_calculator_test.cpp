/*
 * Checks the figures against values worked out by hand, all for one quit moment and an explicit
 * "now" set some distance from it. Most tests build their calculator through a shared helper and
 * change only the input they are about. The rest call the static parsing and conversion functions
 * directly. Together they fix the ordinary arithmetic, the rounding at day boundaries and the
 * results for future, unreadable, negative and enormous input.
 */
#include "widget_extension/core/quit_stats_calculator.h"

#include <gtest/gtest.h>

#include <limits>

namespace QuitFigures {
namespace {

// Must stay the same moment as the text in calculatorAt(), or every elapsed time below shifts.
const QDateTime kCalculatorQuitMoment(QDate(2020, 10, 10), QTime(12, 24, 42), Qt::UTC);

// With the defaults a cigarette costs 1.0, so the money saved equals the number of cigarettes not
// smoked.
QuitStatsCalculator calculatorAt(QDateTime date, qint64 perDay = 5, qint64 perPack = 5,
                                 double price = 5.0) {
  return QuitStatsCalculator(
      Quitter{"2020-10-10T12:24:42.000Z", perDay, perPack, price, std::nullopt}, std::move(date));
}

TEST(QuitStatsCalculatorTest, ReadsOnlyTheContractsDateFormWithThreeOrSixFractionDigits) {
  struct Case {
    const char* text;
    std::optional<QDateTime> expected;
  };
  // Beyond the two accepted lengths, the rows try a missing or four-digit fraction, an offset in
  // place of the Z, a space for the T, impossible dates and times, and a leading blank.
  const Case cases[] = {
      {"2020-10-10T12:24:42.000Z", kCalculatorQuitMoment},
      {"2020-10-10T12:24:42.123Z", kCalculatorQuitMoment.addMSecs(123)},
      {"2020-10-10T12:24:42.123456Z", kCalculatorQuitMoment.addMSecs(123)},
      {"2020-10-10T12:24:42.999999Z", kCalculatorQuitMoment.addMSecs(999)},
      {"2020-10-10T12:24:42Z", std::nullopt},
      {"2020-10-10T12:24:42.000+02:00", std::nullopt},
      {"2020-10-10T12:24:42.0000Z", std::nullopt},
      {"2020-10-10 12:24:42.000Z", std::nullopt},
      {"2020-02-30T12:24:42.000Z", std::nullopt},
      {"2020-10-10T24:00:00.000Z", std::nullopt},
      {" 2020-10-10T12:24:42.000Z", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(QuitStatsCalculator::parseQuitDate(test.text), test.expected) << test.text;
  }
}

TEST(QuitStatsCalculatorTest, TenDaysOfFiveADayMakeFiftyCigarettesAndFiftySaved) {
  const auto calculator = calculatorAt(kCalculatorQuitMoment.addDays(10));
  EXPECT_EQ(calculator.millisecondsSinceQuit(), 864'000'000.0);
  EXPECT_DOUBLE_EQ(calculator.cigarettesNotSmoked(), 50.0);
  EXPECT_DOUBLE_EQ(calculator.moneySaved(), 50.0);
  // 50 cigarettes win back 300 minutes, only 5 hours, so no whole day yet.
  EXPECT_EQ(calculator.daysWonBack(), 0);
  EXPECT_EQ(calculator.daysWithoutSmoking(), 10);
}

TEST(QuitStatsCalculatorTest, EveryFigureIsOfTheMomentGivenNotOfTheClock) {
  // Long after 2020 on any clock: the days still follow the entry's own moment.
  const auto calculator = calculatorAt(kCalculatorQuitMoment.addDays(3).addSecs(3600));
  EXPECT_EQ(calculator.daysWithoutSmoking(), 3);
  EXPECT_EQ(calculator.timeSinceQuit(), (DateComponents{3, 1, 0}));
  // Three days at 5 a day give 15, and the extra hour adds 5/24: the count keeps its fraction
  // although the days do not.
  EXPECT_DOUBLE_EQ(calculator.cigarettesNotSmoked(), 15.0 + 5.0 / 24);
}

TEST(QuitStatsCalculatorTest, DaysCountWholeDaysOnly) {
  // One minute short of 24 hours still counts as no day.
  EXPECT_EQ(calculatorAt(kCalculatorQuitMoment.addSecs(23 * 3600 + 59 * 60)).daysWithoutSmoking(), 0);
  EXPECT_EQ(calculatorAt(kCalculatorQuitMoment.addSecs(24 * 3600)).daysWithoutSmoking(), 1);
  EXPECT_EQ(QuitStatsCalculator::dateComponentsFromSeconds(90061), (DateComponents{1, 1, 1}));
}

TEST(QuitStatsCalculatorTest, TimeWonBackIsSixMinutesPerCigaretteInWholeDays) {
  // One day at 4 and at 240 a day.
  EXPECT_EQ(calculatorAt(kCalculatorQuitMoment.addDays(1), 4).daysWonBack(), 0);
  // 240 × 6 minutes is 1440, exactly a day; 239 gives 1434 and falls short.
  EXPECT_EQ(calculatorAt(kCalculatorQuitMoment.addDays(1), 240).daysWonBack(), 1);
  EXPECT_EQ(calculatorAt(kCalculatorQuitMoment.addDays(1), 239).daysWonBack(), 0);
}

// The elapsed time is a real zero here, not an absent value, while the day, hour and minute are
// left empty; daysWithoutSmoking() turns the empty day into 0.
TEST(QuitStatsCalculatorTest, AQuitMomentAheadCountsAsZero) {
  const auto calculator = calculatorAt(kCalculatorQuitMoment.addSecs(-3600));
  EXPECT_EQ(calculator.millisecondsSinceQuit(), 0.0);
  EXPECT_EQ(calculator.cigarettesNotSmoked(), 0.0);
  EXPECT_EQ(calculator.moneySaved(), 0.0);
  EXPECT_EQ(calculator.daysWonBack(), 0);
  EXPECT_EQ(calculator.timeSinceQuit(), DateComponents{});
  EXPECT_EQ(calculator.daysWithoutSmoking(), 0);
}

// A negative daily count is held at zero, but a negative price is not: -2.5 × 50 / 5 gives -25.
// With the pack count taken as 1, 5.0 × 50 gives 250.
TEST(QuitStatsCalculatorTest, OddCountsAndPricesFollowTheirRules) {
  const QDateTime tenDays = kCalculatorQuitMoment.addDays(10);
  EXPECT_EQ(calculatorAt(tenDays, -5).cigarettesNotSmoked(), 0.0);
  EXPECT_EQ(calculatorAt(tenDays, -5).moneySaved(), 0.0);
  // 0 and a negative count per pack are divided as 1.
  EXPECT_DOUBLE_EQ(calculatorAt(tenDays, 5, 0).moneySaved(), 250.0);
  EXPECT_DOUBLE_EQ(calculatorAt(tenDays, 5, -4).moneySaved(), 250.0);
  EXPECT_DOUBLE_EQ(calculatorAt(tenDays, 5, 5, -2.5).moneySaved(), -25.0);
}

// A date without its time is not accepted. The optional results are then absent, while the plain
// number falls back to 0.
TEST(QuitStatsCalculatorTest, AQuitDateThatDoesNotParseGivesNoFigures) {
  const QuitStatsCalculator calculator(Quitter{"2020-10-10", 5, 5, 5.0, std::nullopt},
                                       kCalculatorQuitMoment.addDays(10));
  EXPECT_EQ(calculator.millisecondsSinceQuit(), std::nullopt);
  EXPECT_EQ(calculator.timeSinceQuit(), std::nullopt);
  EXPECT_EQ(calculator.cigarettesNotSmoked(), 0.0);
}

TEST(QuitStatsCalculatorTest, WholeNumbersAreCutTowardZeroAndKeptInRange) {
  constexpr qint64 kMax = std::numeric_limits<qint64>::max();
  constexpr qint64 kMin = std::numeric_limits<qint64>::min();
  // -2.5 becomes -2, which rounding down would not give; the infinities end at the limits like any
  // other value too large.
  const std::pair<double, qint64> cases[] = {
      {49.999, 49},
      {-2.5, -2},
      {0.0, 0},
      {1e30, kMax},
      {-1e30, kMin},
      {std::numeric_limits<double>::infinity(), kMax},
      {-std::numeric_limits<double>::infinity(), kMin},
      {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const auto& [figure, expected] : cases) {
    EXPECT_EQ(QuitStatsCalculator::wholeNumber(figure), expected) << figure;
  }
}

// The count is about 9.2e22, beyond 64 bits but still a finite double. Multiplying it by the
// largest double overflows to infinity, and the days won back come to about 3.8e20, so all three
// figures must stop at the upper limit.
TEST(QuitStatsCalculatorTest, AbsurdCountsAndPricesStayWithinRange) {
  const auto calculator =
      calculatorAt(kCalculatorQuitMoment.addDays(10000), std::numeric_limits<qint64>::max(), 1,
                   std::numeric_limits<double>::max());
  EXPECT_EQ(QuitStatsCalculator::wholeNumber(calculator.cigarettesNotSmoked()),
            std::numeric_limits<qint64>::max());
  EXPECT_EQ(QuitStatsCalculator::wholeNumber(calculator.moneySaved()),
            std::numeric_limits<qint64>::max());
  EXPECT_EQ(calculator.daysWonBack(), std::numeric_limits<qint64>::max());
}

}  // namespace
}  // namespace QuitFigures
