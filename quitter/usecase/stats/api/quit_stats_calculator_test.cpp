#include "quitter/usecase/stats/api/quit_stats_calculator.h"

#include <gtest/gtest.h>

#include <QTimeZone>
#include <limits>

#include "testing/qt_printers.h"

namespace {

using namespace std::chrono_literals;
using std::chrono::microseconds;
using std::chrono::milliseconds;

const QDateTime kStatsQuitDate(QDate(2024, 3, 10), QTime(8, 0), Qt::UTC);

struct StatsCase {
  const char* name;
  qint64 elapsedMs;
  qint64 wholeSeconds;
  double notSmoked;
  double savedMoney;
  qint64 timeWonBackMs;
};

TEST(QuitStatsCalculatorTest, FiguresFromTheElapsedWholeSeconds) {
  const Quitter quitter(kStatsQuitDate, 20, 20, 5.0, std::nullopt);
  const StatsCase cases[] = {
      {"1 h 30 min 59.9 s", 5'459'900, 5459, 1.2636574074074074, 0.31591435185185185, 454'917},
      {"one day", 86'400'000, 86'400, 20.0, 5.0, 7'200'000},
      {"quit date 10.5 s ahead", -10'500, -10, -0.0023148148148148147, -0.0005787037037037037,
       -833},
      {"below one second", 999, 0, 0.0, 0.0, 0},
  };
  for (const StatsCase& c : cases) {
    const QDateTime now = kStatsQuitDate.addMSecs(c.elapsedMs);
    const QuitStats stats = QuitStatsCalculator(quitter, now).calculate();
    EXPECT_EQ(stats.timeSinceLastCigarette(), milliseconds(c.elapsedMs)) << c.name;
    EXPECT_DOUBLE_EQ(stats.notSmokedCigarettes(), c.notSmoked) << c.name;
    EXPECT_DOUBLE_EQ(stats.notSmokedCigarettes(), c.wholeSeconds * 20 / 86400.0) << c.name;
    EXPECT_DOUBLE_EQ(stats.savedMoney(), c.savedMoney) << c.name;
    EXPECT_EQ(stats.timeWonBack(), milliseconds(c.timeWonBackMs)) << c.name;
    EXPECT_EQ(stats.now(), now) << c.name;
  }
}

// Counts from damaged or restored data whose product with the seconds passes 64 bits.
TEST(QuitStatsCalculatorTest, HugeDailyCountsGiveLargePositiveFiguresNotWrappedOnes) {
  struct HugeCase {
    const char* name;
    qint64 perDay;
    qint64 elapsedSeconds;
  };
  const HugeCase cases[] = {
      {"a thousand trillion a day for a year", 1'000'000'000'000'000, 365 * 86'400},
      {"the largest count for two seconds", std::numeric_limits<qint64>::max(), 2},
  };
  for (const HugeCase& c : cases) {
    const Quitter quitter(kStatsQuitDate, 20, c.perDay, 5.0, std::nullopt);
    const QuitStats stats =
        QuitStatsCalculator(quitter, kStatsQuitDate.addSecs(c.elapsedSeconds)).calculate();
    const double expected =
        static_cast<double>(c.elapsedSeconds) * static_cast<double>(c.perDay) / 86400.0;
    EXPECT_DOUBLE_EQ(stats.notSmokedCigarettes(), expected) << c.name;
    EXPECT_DOUBLE_EQ(stats.savedMoney(), expected / 20 * 5.0) << c.name;
    EXPECT_EQ(stats.timeWonBack(), milliseconds(9'200'000'000'000'000'000)) << c.name;
  }
}

TEST(QuitStatsCalculatorTest, ComparesInstantsWhateverZoneTheyAreWrittenIn) {
  const QDateTime quitInMadrid(QDate(2024, 3, 10), QTime(9, 0), QTimeZone("Europe/Madrid"));
  const QDateTime nowInUtc(QDate(2024, 3, 10), QTime(9, 0), Qt::UTC);
  const QuitStats stats =
      QuitStatsCalculator(Quitter(quitInMadrid, 20, 20, 5.0, std::nullopt), nowInUtc).calculate();
  EXPECT_EQ(stats.timeSinceLastCigarette(), 1h);
  EXPECT_EQ(QuitStatsCalculator(Quitter(quitInMadrid, 20, 20, 5.0, std::nullopt), nowInUtc)
                .timeSinceLastCigarette(),
            1h);
}

TEST(QuitStatsCalculatorTest, EqualityIgnoresTheInstant) {
  const QuitStats a(1.5, 2.5, 3s, 4ms, kStatsQuitDate);
  EXPECT_EQ(a, QuitStats(1.5, 2.5, 3s, 4ms, kStatsQuitDate.addDays(1)));
  EXPECT_NE(a, QuitStats(1.5, 2.5, microseconds(3'000'001), 4ms, kStatsQuitDate));
  EXPECT_NE(a, QuitStats(1.6, 2.5, 3s, 4ms, kStatsQuitDate));
  EXPECT_NE(a, QuitStats(1.5, 2.6, 3s, 4ms, kStatsQuitDate));
  EXPECT_NE(a, QuitStats(1.5, 2.5, 3s, 5ms, kStatsQuitDate));
}

}  // namespace
