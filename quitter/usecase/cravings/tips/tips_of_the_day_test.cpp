/*
 * Checks the tips' content, release dates, unlocking and date labels without any screen. Release
 * dates are exact moments, 24 hours apart from the quit date on, while unlocking and labels
 * compare calendar days in the given zone. Several cases therefore use times near midnight, where
 * the two ways of counting differ.
 */
#include <gtest/gtest.h>

#include "common/generated/app_localizations.h"
#include "common/l10n/locale.h"
#include "quitter/usecase/cravings/tips/tip_of_the_day_calculator.h"
#include "quitter/usecase/cravings/tips/tip_of_the_day_database.h"
#include "quitter/usecase/cravings/tips/tips_of_the_day_time_formatter.h"
#include "testing/common/app_language_test.h"

namespace {

class TipsOfTheDayTest : public ::testing::Test {
 protected:
  void TearDown() override { ServiceRegistry::instance().reset(); }

  QList<TipOfTheDay> tipsFrom(const QDateTime& quitDate) const {
    return TipOfTheDayDatabase::getTipsOfTheDay(*texts, quitDate);
  }

  // The result keeps the order of the tips, so entry 2 tells whether tip 2 is open.
  QList<bool> unlocked(const QList<TipOfTheDay>& tips, const QDateTime& now) const {
    const TipOfTheDayCalculator calculator(now, zone);
    QList<bool> result;
    for (const TipOfTheDay& tip : tips) result << calculator.isUnlocked(tip.releaseDate);
    return result;
  }

  // These texts stay English even in the test that switches the app language.
  std::unique_ptr<AppLocalizations> texts = lookupAppLocalizations(Locale{"en", {}, {}});
  QTimeZone zone{"Europe/Amsterdam"};
};

TEST_F(TipsOfTheDayTest, ThirteenTipsInReleaseOrderWithGroupsWithoutExclamationMarks) {
  const QDateTime quit(QDate(2025, 3, 1), QTime(9, 0), zone);
  const QList<TipOfTheDay> tips = tipsFrom(quit);
  ASSERT_EQ(tips.size(), 13);
  EXPECT_EQ(tips[0].tip.identifier, "join_velmora_community");
  EXPECT_EQ(tips[0].tip.groupTitle, "Talk to someone");
  EXPECT_EQ(tips[5].tip.groupTitle, "Keep your mind busy");
  EXPECT_EQ(tips[12].tip.identifier, "avoid_situations_associated_with_smoking");
  EXPECT_EQ(tips[12].tip.illustrationPath(),
            "packages/common/assets/tips_of_the_day/avoid_situations_associated_with_smoking.svg");
  // Tip n is due n times 24 hours after the quit date: tip 3 comes 259,200 seconds later, here at
  // 9:00 on 4 March.
  EXPECT_EQ(tips[3].releaseDate, quit.addSecs(3 * 24 * 3600));
}

TEST_F(TipsOfTheDayTest, ATipUnlocksAtTheStartOfItsDayNotAtItsHour) {
  const QDateTime quit(QDate(2025, 3, 9), QTime(23, 30), zone);
  const QList<TipOfTheDay> tips = tipsFrom(quit);
  const QDateTime noon(QDate(2025, 3, 10), QTime(12, 0), zone);
  // Tip 0 was due at 23:30 on the 9th, tip 1 is due at 23:30 today and open since midnight, and
  // tip 2 belongs to the 11th.
  EXPECT_EQ(unlocked(tips, noon).mid(0, 3), (QList<bool>{true, true, false}));
  // Tip 2 (due 23:30 on the 11th) is out from midnight on.
  const QDateTime justAfterMidnight(QDate(2025, 3, 11), QTime(0, 0, 1), zone);
  EXPECT_EQ(unlocked(tips, justAfterMidnight).mid(0, 4), (QList<bool>{true, true, true, false}));
}

TEST_F(TipsOfTheDayTest, AQuitDateAheadReleasesNothing) {
  const QDateTime now(QDate(2025, 3, 10), QTime(12, 0), zone);
  // The first tip is due on the quit date itself, noon on the 12th, so on the 10th even that one
  // is closed.
  const QList<bool> states = unlocked(tipsFrom(now.addDays(2)), now);
  EXPECT_FALSE(states.contains(true));
}

TEST_F(TipsOfTheDayTest, TwentyFourHourStepsCanMoveATipsDayAcrossADaylightSavingChange) {
  // Summer time starts on 30 March 2025: that day has 23 hours.
  const QDateTime quit(QDate(2025, 3, 28), QTime(23, 30), zone);
  const QList<TipOfTheDay> tips = tipsFrom(quit);
  EXPECT_EQ(tips[1].releaseDate.toTimeZone(zone).date(), QDate(2025, 3, 29));
  // 48 hours after 23:30 on the 28th is 00:30 on the 31st, not 23:30 on the 30th.
  EXPECT_EQ(tips[2].releaseDate.toTimeZone(zone), QDateTime(QDate(2025, 3, 31), QTime(0, 30), zone));
  const QDateTime lateOnThe30th(QDate(2025, 3, 30), QTime(23, 45), zone);
  // Counting calendar days would put tip 2 on the 30th and open it here; counted in hours it
  // belongs to the 31st and stays closed.
  EXPECT_EQ(unlocked(tips, lateOnThe30th).mid(0, 3), (QList<bool>{true, true, false}));
}

TEST_F(TipsOfTheDayTest, DatesReadTodayTomorrowOrMonthAndDay) {
  AppLanguageServices language;
  const QDateTime now(QDate(2025, 3, 10), QTime(23, 50), zone);
  const TipsOfTheDayTimeFormatter formatter(now, zone);
  // Dates are compared, not distances: at 23:50 on the 10th, 0:05 that morning is still "Today",
  // while 1:00 on the 12th, about 25 hours ahead, is already past "Tomorrow".
  EXPECT_EQ(formatter.formatTipOfTheDayDate(*texts, QDateTime(QDate(2025, 3, 10), QTime(0, 5), zone)),
            "Today");
  EXPECT_EQ(formatter.formatTipOfTheDayDate(*texts, QDateTime(QDate(2025, 3, 11), QTime(23, 0), zone)),
            "Tomorrow");
  EXPECT_EQ(formatter.formatTipOfTheDayDate(*texts, QDateTime(QDate(2025, 3, 12), QTime(1, 0), zone)),
            "March 12");
  // The German month and day come from the app language alone, as texts is still the English
  // object.
  language.setAppLanguage("de");
  EXPECT_EQ(formatter.formatTipOfTheDayDate(*texts, QDateTime(QDate(2025, 3, 12), QTime(1, 0), zone)),
            "12. März");
  // The device's day decides, not UTC's: 00:30 in Amsterdam is still the 10th in UTC.
  const TipsOfTheDayTimeFormatter earlyMorning(QDateTime(QDate(2025, 3, 11), QTime(0, 30), zone),
                                               zone);
  EXPECT_EQ(earlyMorning.formatTipOfTheDayDate(*texts, QDateTime(QDate(2025, 3, 11), QTime(22, 0), zone)),
            "Today");
}

TEST_F(TipsOfTheDayTest, TheTipReleasedTodayIsKnown) {
  const QDateTime now(QDate(2025, 3, 10), QTime(12, 0), zone);
  const TipOfTheDayCalculator calculator(now, zone);
  // The day counts, not the hour: 23:30 today lies 11.5 hours ahead and matches, 23:30 yesterday
  // lies 12.5 hours back and does not.
  EXPECT_TRUE(calculator.isReleasedToday(QDateTime(QDate(2025, 3, 10), QTime(23, 30), zone)));
  EXPECT_FALSE(calculator.isReleasedToday(QDateTime(QDate(2025, 3, 9), QTime(23, 30), zone)));
}

}  // namespace
