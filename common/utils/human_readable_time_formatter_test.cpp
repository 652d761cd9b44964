#include "common/utils/human_readable_time_formatter.h"

#include "common/generated/app_localizations.h"
#include "testing/common/app_language_test.h"
#include "testing/virtual_clock.h"

namespace {

class HumanReadableTimeFormatterTest : public AppLanguageTest {
 protected:
  void SetUp() override {
    AppLanguageTest::SetUp();
    ServiceRegistry::instance().registerSingleton<TimeProvider>(m_clock);
    setAppLanguage(QString("en"));
  }
  void setNow(int year, int month, int day) {
    m_clock->setNow(QDateTime(QDate(year, month, day), QTime(12, 0), Qt::UTC));
  }

  std::shared_ptr<VirtualClock> m_clock = std::make_shared<VirtualClock>();
  std::unique_ptr<AppLocalizations> m_english = lookupAppLocalizations(Locale{"en", "", ""});
  HumanReadableTimeFormatter m_formatter;
};

QDateTime utc(int year, int month, int day, int hour, int minute) {
  return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC);
}

TEST_F(HumanReadableTimeFormatterTest, TheYearIsLeftOutOnlyInTheCurrentYear) {
  struct Case {
    QDate today;
    QDateTime date;
    bool excludeYear;
    QString expected;
  };
  const Case cases[] = {
      {QDate(2025, 6, 1), utc(2025, 3, 5, 14, 5), false, "March 5, 2025 at 14:05"},
      {QDate(2025, 6, 1), utc(2025, 3, 5, 14, 5), true, "March 5 at 14:05"},
      {QDate(2025, 6, 1), utc(2024, 3, 5, 14, 5), true, "March 5, 2024 at 14:05"},
      {QDate(2025, 12, 31), utc(2026, 1, 1, 0, 0), true, "January 1, 2026 at 00:00"},
      {QDate(2025, 6, 1), utc(2025, 11, 30, 9, 7), true, "November 30 at 09:07"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected.toStdString());
    setNow(c.today.year(), c.today.month(), c.today.day());
    EXPECT_EQ(m_formatter.format(*m_english, c.date, c.excludeYear), c.expected);
  }
}

TEST_F(HumanReadableTimeFormatterTest, AchievedDateAlwaysShowsTheYear) {
  setNow(2025, 6, 1);
  EXPECT_EQ(m_formatter.formatAchievedDate(*m_english, utc(2025, 3, 5, 14, 5)),
            "Achieved on March 5, 2025 at 14:05");
}

TEST_F(HumanReadableTimeFormatterTest, TheValueIsWrittenInTheZoneItCarries) {
  setNow(2025, 6, 1);
  // 23:30 in UTC stays 23:30, also where the device's zone is an hour ahead.
  const QDateTime lateUtc = utc(2025, 3, 5, 23, 30);
  EXPECT_EQ(m_formatter.format(*m_english, lateUtc), "March 5, 2025 at 23:30");
  EXPECT_EQ(m_formatter.format(*m_english, lateUtc.toOffsetFromUtc(3600)),
            "March 6, 2025 at 00:30");
  EXPECT_EQ(m_formatter.format(*m_english, QDateTime(QDate(2025, 3, 5), QTime(8, 0), Qt::LocalTime)),
            "March 5, 2025 at 08:00");
}

TEST_F(HumanReadableTimeFormatterTest, ShortWeekdayAndMonthAreUpperCasedInTheirLanguage) {
  struct Case {
    QString language;
    QString weekday;
    QString month;
  };
  // Wednesday 5 March 2025.
  const Case cases[] = {
      {"en", "WED", "MAR"},
      // Stand-alone abbreviations, as the skeletons ask.
      {"de", "MI", "MÄR"},
      {"fr", "MER.", "MARS"},
      {"el", "ΤΕΤ", "ΜΑΡ"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language.toStdString());
    setAppLanguage(c.language);
    EXPECT_EQ(m_formatter.getDayOfWeekShortVersion(utc(2025, 3, 5, 14, 5)), c.weekday);
    EXPECT_EQ(m_formatter.getMonthShortVersion(utc(2025, 3, 5, 14, 5)), c.month);
  }
}

TEST_F(HumanReadableTimeFormatterTest, DatesUseLatinDigitsAndTheGregorianYearEverywhere) {
  setNow(2025, 6, 1);
  for (const QString language : {"ar", "hi", "fa", "th", "bn", "ja"}) {
    SCOPED_TRACE(language.toStdString());
    setAppLanguage(language);
    const QString text = m_formatter.format(*m_english, utc(2025, 3, 5, 14, 5));
    EXPECT_TRUE(text.contains("2025")) << text.toStdString();
    EXPECT_TRUE(text.contains("14:05")) << text.toStdString();
    for (const QChar c : text) EXPECT_FALSE(c.isDigit() && (c < '0' || c > '9')) << text.toStdString();
  }
}

}  // namespace
