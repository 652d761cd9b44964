/*
 * Runs the tips list against a fixed clock and quit date and checks which rows are released,
 * blurred, dated and clickable. Each test sets the clock first and then calls openWithQuitDate,
 * because the screen reads the time and the tips while it is being constructed.
 */
#include "quitter/usecase/cravings/tips/tips_of_the_day_list_screen.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "common/widget/layout/blur.h"
#include "quitter/data/current_quitter.h"
#include "quitter/data/quitter.h"
#include "quitter/usecase/cravings/cravings_test_support.h"
#include "quitter/usecase/cravings/tips/timeline_row.h"
#include "quitter/usecase/cravings/tips/tip_of_the_day_detail_screen.h"
#include "testing/common/app_language_test.h"
#include "testing/common/screen_fixture.h"

namespace {

class TipsOfTheDayListScreenTest : public ::testing::Test {
 protected:
  void TearDown() override { ServiceRegistry::instance().reset(); }

  // The quitter must be current before the screen is created, since the release dates follow from
  // its quit date.
  void openWithQuitDate(const QDateTime& quitDate) {
    setCurrentQuitter(Quitter(quitDate, 20, 20, 8.0, std::nullopt));
    fixture.navigator->push(std::make_unique<Route>(new TipsOfTheDayListScreen, RouteSettings{}));
    fixture.settle();
  }

  QList<TimelineRow*> rows() const { return fixture.window.findChildren<TimelineRow*>(); }

  CravingsTestServices services;
  AppLanguageServices language;
  ScreenFixture fixture;
  QTimeZone zone{"Europe/Amsterdam"};
};

TEST_F(TipsOfTheDayListScreenTest, AQuitDateAheadLeavesEveryRowBlurredAndClosed) {
  services.clock->setNow(QDateTime(QDate(2025, 3, 10), QTime(12, 0), zone));
  openWithQuitDate(QDateTime(QDate(2025, 3, 12), QTime(9, 0), zone));
  ASSERT_EQ(rows().size(), 13);
  for (TimelineRow* row : rows()) {
    EXPECT_FALSE(row->isReleased());
    EXPECT_TRUE(row->findChild<Blur*>()->isBlurred());
  }
  // A click on an unreleased row must leave the list on top instead of opening the tip.
  fixture.click(rows().first());
  EXPECT_EQ(qobject_cast<TipsOfTheDayListScreen*>(fixture.topPage()) != nullptr, true);
}

TEST_F(TipsOfTheDayListScreenTest, TodaysTipIsMarkedAndReleasedTipsOpen) {
  services.clock->setNow(QDateTime(QDate(2025, 3, 10), QTime(12, 0), zone));
  // Tips follow the quit date in steps of 24 hours: row 0 falls on the 9th, row 1 on the 10th at
  // 23:30 and row 2 on the 11th. At noon on the 10th row 1 is already released, although its hour
  // is still ahead.
  openWithQuitDate(QDateTime(QDate(2025, 3, 9), QTime(23, 30), zone));
  const QList<TimelineRow*> all = rows();
  ASSERT_EQ(all.size(), 13);
  EXPECT_EQ(all[1]->findChild<QLabel*>("timeline_row_date")->text(), "Today");
  EXPECT_TRUE(all[1]->isReleasedToday());
  EXPECT_FALSE(all[0]->isReleasedToday());
  EXPECT_EQ(all[2]->findChild<QLabel*>("timeline_row_date")->text(), "Tomorrow");
  EXPECT_FALSE(all[2]->isReleased());
  EXPECT_FALSE(all[1]->findChild<Blur*>()->isBlurred());

  fixture.click(all[1]);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return qobject_cast<TipOfTheDayDetailScreen*>(fixture.topPage()) != nullptr; },
      2000));
  EXPECT_EQ(qobject_cast<TipOfTheDayDetailScreen*>(fixture.topPage())->tip().tip.identifier,
            "chewing_carrots");
}

}  // namespace
