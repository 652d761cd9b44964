#include "quitter/usecase/onboarding/ui/quit_date_page.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>

#include "quitter/usecase/onboarding/onboarding_test_support.h"
#include "quitter/widgets/app_cupertino_date_time_picker.h"
#include "quitter/widgets/picker_wheel.h"
#include "testing/common/screen_fixture.h"

namespace {

const QDateTime kQuitDate(QDate(2025, 3, 10), QTime(21, 45, 30), Qt::LocalTime);

class QuitDatePageTest : public OnboardingTest {
 protected:
  QuitDatePage* show(ScreenFixture& f) {
    auto* page = new QuitDatePage(
        kQuitDate, [this](const QDateTime& date) { reported << date; }, [] {}, true);
    f.screen->layout()->addWidget(page);
    ScreenFixture::settle();
    return page;
  }

  QList<QDateTime> reported;
};

TEST_F(QuitDatePageTest, APickedDateKeepsTheTimeOfDayAndAPickedTimeKeepsTheDay) {
  platform->overrideWrappedPlatform(WrappedPlatform::android);
  ScreenFixture f;
  QuitDatePage* page = show(f);

  f.click(page->findChild<QWidget*>("pick_date"));
  auto* calendar = f.find<QCalendarWidget>("date_picker_calendar");
  ASSERT_TRUE(calendar);
  EXPECT_EQ(calendar->selectedDate(), kQuitDate.date());
  EXPECT_EQ(calendar->minimumDate(), QDate(1950, 1, 1));
  EXPECT_EQ(calendar->maximumDate(), QDate(2500, 1, 1));
  calendar->setSelectedDate(QDate(2024, 12, 24));
  f.click(f.find<QWidget>("picker_done"));
  ASSERT_EQ(reported.size(), 1);
  EXPECT_EQ(reported[0], QDateTime(QDate(2024, 12, 24), QTime(21, 45), Qt::LocalTime));

  f.click(page->findChild<QWidget*>("pick_time"));
  auto* hours = f.find<PickerWheel>("time_picker_hours");
  auto* minutes = f.find<PickerWheel>("time_picker_minutes");
  ASSERT_TRUE(hours && minutes);
  EXPECT_EQ(hours->selectedIndex(), 21);
  EXPECT_EQ(minutes->selectedIndex(), 45);
  hours->setSelectedIndex(6);
  minutes->setSelectedIndex(5);
  f.click(f.find<QWidget>("picker_done"));
  ASSERT_EQ(reported.size(), 2);
  EXPECT_EQ(reported[1], QDateTime(QDate(2024, 12, 24), QTime(6, 5), Qt::LocalTime));
  EXPECT_EQ(page->quitDate(), reported[1]);
}

TEST_F(QuitDatePageTest, ACancelledPickerChangesNothing) {
  platform->overrideWrappedPlatform(WrappedPlatform::android);
  ScreenFixture f;
  QuitDatePage* page = show(f);
  f.click(page->findChild<QWidget*>("pick_date"));
  f.find<QCalendarWidget>("date_picker_calendar")->setSelectedDate(QDate(2024, 1, 1));
  f.click(f.find<QWidget>("picker_cancel"));
  EXPECT_TRUE(reported.isEmpty());
  EXPECT_EQ(page->quitDate(), kQuitDate);
}

TEST_F(QuitDatePageTest, InlineWheelsOpenInPlaceOfTheIllustration) {
  ScreenFixture f;
  QuitDatePage* page = show(f);
  auto* dateWheel = page->findChild<AppCupertinoDateTimePicker*>("date");
  auto* timeWheel = page->findChild<AppCupertinoDateTimePicker*>("time");
  ASSERT_TRUE(dateWheel && timeWheel);

  page->pickDate();
  EXPECT_TRUE(dateWheel->isOpen());
  EXPECT_EQ(page->illustrationHeight(), 0);
  // Opened from none, the date wheel sits below the time wheel's place.
  EXPECT_FALSE(page->isDateWheelFirst());
  // Switching to the time wheel puts it first.
  page->pickTime();
  EXPECT_FALSE(dateWheel->isOpen());
  EXPECT_TRUE(timeWheel->isOpen());
  EXPECT_FALSE(page->isDateWheelFirst());
  EXPECT_EQ(page->illustrationHeight(), 0);
  // And back to the date wheel puts that one first.
  page->pickDate();
  EXPECT_TRUE(dateWheel->isOpen());
  EXPECT_FALSE(timeWheel->isOpen());
  EXPECT_TRUE(page->isDateWheelFirst());
  // Tapping the open wheel's button closes it and brings the illustration back.
  page->pickDate();
  EXPECT_FALSE(dateWheel->isOpen());
  EXPECT_EQ(page->illustrationHeight(), QuitDatePage::kIllustrationHeight);
  page->pickTime();
  EXPECT_TRUE(page->isDateWheelFirst());
  page->pickTime();
  EXPECT_FALSE(timeWheel->isOpen());
  EXPECT_EQ(page->illustrationHeight(), QuitDatePage::kIllustrationHeight);
}

TEST_F(QuitDatePageTest, AWheelChangeAppliesAtOnceKeepingTheOtherPart) {
  ScreenFixture f;
  QuitDatePage* page = show(f);
  page->pickDate();
  auto* month = page->findChild<AppCupertinoDateTimePicker*>("date")->findChild<PickerWheel*>(
      "month_wheel");
  ASSERT_NE(month, nullptr);
  QTest::keyClick(month, Qt::Key_Up);
  ASSERT_FALSE(reported.isEmpty());
  EXPECT_EQ(reported.last(), QDateTime(QDate(2025, 2, 10), QTime(21, 45), Qt::LocalTime));
  page->pickTime();
  auto* minute = page->findChild<AppCupertinoDateTimePicker*>("time")->findChild<PickerWheel*>(
      "minute_wheel");
  QTest::keyClick(minute, Qt::Key_Down);
  EXPECT_EQ(reported.last(), QDateTime(QDate(2025, 2, 10), QTime(21, 46), Qt::LocalTime));
  EXPECT_EQ(page->quitDate(), reported.last());
}

TEST_F(QuitDatePageTest, EnterActsAsTheNextButton) {
  ScreenFixture f;
  int nexts = 0;
  auto* page = new QuitDatePage(kQuitDate, [](const QDateTime&) {}, [&] { ++nexts; }, true);
  f.screen->layout()->addWidget(page);
  ScreenFixture::settle();
  ASSERT_TRUE(page->hasFocus());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  // From a wheel that has the focus too.
  page->pickDate();
  auto* day = page->findChild<PickerWheel*>("day_wheel");
  day->setFocus();
  QTest::keyClick(day, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(nexts, 2);
}

// Tab walks the two buttons; neither the page (it only catches Enter) nor the closed wheels.
TEST_F(QuitDatePageTest, TabStopsOnlyOnTheVisibleControls) {
  ScreenFixture f;
  QuitDatePage* page = show(f);
  ASSERT_TRUE(page->hasFocus());
  QStringList stops;
  for (int i = 0; i < 6; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    stops << QApplication::focusWidget()->objectName();
  }
  EXPECT_TRUE(stops.contains("pick_date") && stops.contains("pick_time")) << stops.join(' ').toStdString();
  for (const QString& stop : stops) {
    EXPECT_NE(stop, "quit_date_page");
    EXPECT_FALSE(stop.endsWith("_wheel")) << stop.toStdString();
  }
}

}  // namespace
