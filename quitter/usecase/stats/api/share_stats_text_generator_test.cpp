#include "quitter/usecase/stats/api/share_stats_text_generator.h"

#include <gtest/gtest.h>

#include "common/generated/app_localizations.h"
#include "quitter/usecase/stats/api/quit_stats_calculator.h"
#include "testing/common/app_language_test.h"
#include "testing/fixed_time_zone_provider.h"

namespace {

using std::chrono::hours;
using std::chrono::milliseconds;
using std::chrono::minutes;

class ShareStatsTextGeneratorTest : public AppLanguageTest {
 protected:
  void SetUp() override {
    AppLanguageTest::SetUp();
    ServiceRegistry::instance().registerSingleton<TimeZoneProvider>(
        std::make_shared<FixedTimeZoneProvider>(QTimeZone::utc()));
  }
  std::unique_ptr<AppLocalizations> m_texts = lookupAppLocalizations(Locale{"en", {}, {}});
  const Quitter m_quitter{QDateTime(QDate(2026, 12, 7), QTime(9, 30), Qt::UTC), 20, 20, 5.0,
                          std::nullopt};
};

struct TimeWonBackCase {
  milliseconds duration;
  const char* text;
};

TEST_F(ShareStatsTextGeneratorTest, TimeWonBackIsWrittenByItsSize) {
  const ShareStatsTextGenerator generator(
      *m_texts, m_quitter, QuitStatsCalculator(m_quitter, m_quitter.quitDate()).calculate());
  const TimeWonBackCase cases[] = {
      {hours(24 * 12 + 5), "12 days"},
      {hours(5) + minutes(7), "5:07"},
      {minutes(59), "0:59"},
      {hours(24 * 3 + 4) + minutes(20), "3d 4h"},
      {hours(24 * 3) + minutes(20), "3d 20m"},
      {hours(24 * 3), "3d"},
      {hours(24 * 10), "10d"},
  };
  for (const TimeWonBackCase& c : cases) {
    EXPECT_EQ(generator.formatTimeWonBack(c.duration), c.text) << c.duration.count();
  }
}

TEST_F(ShareStatsTextGeneratorTest, TimeWonBackIsASpanNotAnAgeInJapanese) {
  const auto japanese = lookupAppLocalizations(Locale{"ja", {}, {}});
  const ShareStatsTextGenerator generator(
      *japanese, m_quitter, QuitStatsCalculator(m_quitter, m_quitter.quitDate()).calculate());
  EXPECT_EQ(generator.formatTimeWonBack(hours(24 * 3 + 4)), "3日 4時間");
  EXPECT_EQ(generator.formatTimeWonBack(hours(24 * 3) + minutes(20)), "3日 20分");
  EXPECT_EQ(generator.formatTimeWonBack(hours(24 * 2)), "2日");
}

TEST_F(ShareStatsTextGeneratorTest, FiveLinesOfTheUsersFigures) {
  const QDateTime tenDaysLater = m_quitter.quitDate().addDays(10).addSecs(3600);
  const QString text =
      ShareStatsTextGenerator(*m_texts, m_quitter,
                              QuitStatsCalculator(m_quitter, tenDaysLater).calculate())
          .generate();
  const QStringList lines = text.split('\n');
  ASSERT_EQ(lines.size(), 5) << text.toStdString();
  EXPECT_TRUE(lines[0].contains("December 7, 2026")) << lines[0].toStdString();
  EXPECT_TRUE(lines[1].contains("10 days smoke-free")) << lines[1].toStdString();
  EXPECT_TRUE(lines[2].contains("200 cigarettes avoided")) << lines[2].toStdString();
}

}  // namespace
