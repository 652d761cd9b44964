/*
 * Runs the heart recovery screen, its chart and its health card against a scripted host with a
 * fixed time. A test sets the host's fields or its reply, builds the widget inside a
 * ScreenFixture, settles it so that the load can finish, and then looks up the parts by object
 * name. What the widgets asked of the host is read from the host's call counts, and what they
 * logged from the fake analytics. Host fields take effect at the next load, so a test that changes
 * them on an open screen sends an event or clicks to bring one about.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include "common/widget/button/app_button.h"
#include "quitter/data/quitter.h"
#include "quitter/usecase/heart_recovery/chart/heart_recovery_chart.h"
#include "quitter/usecase/heart_recovery/chart/heart_recovery_empty_state.h"
#include "quitter/usecase/heart_recovery/heart_recovery_test_support.h"
#include "quitter/usecase/heart_recovery/ui/heart_recovery_health_card.h"
#include "quitter/usecase/heart_recovery/ui/heart_recovery_loader.h"
#include "quitter/usecase/heart_recovery/ui/heart_recovery_screen.h"
#include "testing/common/app_language_test.h"
#include "testing/common/gallery_shot.h"
#include "testing/common/screen_fixture.h"
#include "testing/fake_analytics.h"

namespace {

// Readings and quit dates count back from this moment. An hour before noon is still the same UTC
// day, so a reading made with addSecs(-3600) keeps its date.
const QDateTime kViewsNow(QDate(2025, 6, 20), QTime(12, 0), Qt::UTC);

class HeartRecoveryViewsTest : public AppLanguageTest {
 protected:
  // The fake analytics is registered as the Analytics service before a screen exists, so that
  // events() sees what the screen logs from its first load on.
  void SetUp() override {
    AppLanguageTest::SetUp();
    setUpHeartRecoveryServices(kViewsNow);
    ServiceRegistry::instance().registerSingleton<Analytics>(analytics);
    host.install();
  }
  // The fixture goes first, while the host and the analytics its widgets talk to still exist, and
  // before the base class tears down its own part.
  void TearDown() override {
    fixture.reset();
    AppLanguageTest::TearDown();
  }

  // Sixty days of readings around a quit day 30 days ago: about 72 before, falling to 62.
  void giveSixtyDays(const QString& secondSource = "watch") {
    QVariantList samples;
    for (int back = 59; back >= 0; --back) {
      // The days 59 to 30 back take 72, 73 and 74 ten times each, a mean of exactly 73. The days
      // 29 to 0 back fall from 64.9 to 62.0 in steps of 0.1.
      const double bpm = back >= 30 ? 72 + (back % 3) : 62 + back / 10.0;
      // The second source marks just the five latest readings, 4 to 0 days back. With the default
      // argument both names are "watch", so the data have a single source.
      samples.append(heartRecoverySampleMap(kViewsNow.addDays(-back).addSecs(-3600), bpm,
                                            back < 5 ? secondSource : QString("watch")));
    }
    host.readReply = QVariantMap{{"samples", samples}};
  }
  // By default the quit moment is noon on May 21, an hour after that day's reading from
  // giveSixtyDays().
  Quitter quitter(int daysAgo = 30) const {
    return Quitter(kViewsNow.addDays(-daysAgo), 20, 20, 5.0, std::nullopt);
  }
  // The layout hands the screen to the fixture's widget, so the returned pointer is good until the
  // fixture is reset or replaced.
  HeartRecoveryScreen* openScreen(const QString& language = "en", bool dark = false) {
    fixture = std::make_unique<ScreenFixture>(language, dark);
    auto* screen = new HeartRecoveryScreen(quitter());
    fixture->screen->layout()->addWidget(screen);
    // The load, then the shown parts' first layout.
    fixture->settle();
    fixture->settle();
    return screen;
  }
  QStringList events() const { return analytics->eventNames(); }
  QString averageText(const QString& key) const {
    QWidget* cell = fixture->find(key);
    // An ASSERT needs a function that returns nothing, so a missing cell is recorded as a failure
    // here and an empty text is returned, which spares the test a null dereference.
    EXPECT_NE(cell, nullptr) << key.toStdString();
    return cell ? cell->findChild<QLabel*>("heart_recovery_average_value")->text() : QString();
  }

  ScriptedHeartRecoveryHost host;
  std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
  std::unique_ptr<ScreenFixture> fixture;
};

}  // namespace

// The held availability call keeps the first load open while three events arrive. They start
// nothing at once, so the count stays at 1. When the load ends they are answered by one more,
// which makes 2, and an event that finds the loader idle starts a load of its own, which makes 3.
TEST_F(HeartRecoveryViewsTest, ChangesDuringALoadCollapseIntoOneFollowUpLoad) {
  host.holdAvailability = true;
  HeartRecoveryScreen* screen = openScreen();
  EXPECT_TRUE(screen->loader()->loading());
  EXPECT_EQ(host.count("availability"), 1);
  host.sendEvent("data-changed");
  host.sendEvent("authorization-changed");
  host.sendEvent("data-changed");
  fixture->settle();
  EXPECT_EQ(host.count("availability"), 1);
  // The hold is lifted before the gate opens because the follow-up load asks for the availability
  // too and must not be held in its turn.
  host.holdAvailability = false;
  emit host.gate.opened();
  fixture->settle();
  EXPECT_EQ(host.count("availability"), 2);
  EXPECT_FALSE(screen->loader()->loading());
  host.sendEvent("data-changed");
  fixture->settle();
  EXPECT_EQ(host.count("availability"), 3);
}

// The host is left at its defaults, which give access but no readings. The range choice and the
// chart's touch area are then absent, while the averages stay in place with a dash, since
// average() has no value for an empty list.
TEST_F(HeartRecoveryViewsTest, AuthorisedWithoutRecordsShowsTheEmptyState) {
  openScreen();
  EXPECT_EQ(fixture->find("heart-recovery-overview"), nullptr);
  EXPECT_NE(fixture->find("heart_recovery_empty_state"), nullptr);
  EXPECT_EQ(fixture->find("heart-recovery-chart-interaction"), nullptr);
  EXPECT_EQ(averageText("heart_recovery_average_before"), "—");
  EXPECT_EQ(averageText("heart_recovery_average_recent"), "—");
  EXPECT_NE(fixture->find("heart_recovery_incomplete_notice"), nullptr);
}

TEST_F(HeartRecoveryViewsTest, ShowsTheAveragesOfBothWindowsAndTheNotices) {
  giveSixtyDays("phone");
  openScreen();
  ASSERT_NE(fixture->find("heart-recovery-chart-interaction"), nullptr);
  EXPECT_NE(fixture->find("heart-recovery-overview"), nullptr);
  // Before: 72, 73, 74 in turn over 30 days gives 73; recent: 62 + 0.0 … 1.3 gives 62.65.
  EXPECT_EQ(averageText("heart_recovery_average_before"), "73");
  // The cell shows whole numbers, so 62.65 is rounded up and not cut to 62.
  EXPECT_EQ(averageText("heart_recovery_average_recent"), "63");
  EXPECT_EQ(fixture->find("heart_recovery_incomplete_notice"), nullptr);
  // The notice comes from the five latest readings, which name "phone" while the older ones name
  // "watch".
  EXPECT_NE(fixture->find("heart_recovery_sources_notice"), nullptr);
}

TEST_F(HeartRecoveryViewsTest, RangesPageBackWhileOlderDataLieBeforeTheSpan) {
  giveSixtyDays();
  HeartRecoveryScreen* screen = openScreen();
  const RhrComparisonWindows windows = screen->loader()->data()->windows();
  // spanFor() is static and can be checked without clicking. Page 2 of 90 days ends 2 × 90 = 180
  // days before today, and as both ends belong to the span, 90 days put them 89 apart.
  const HeartRecoverySpan span = HeartRecoveryScreen::spanFor(windows, false, 90, 2);
  EXPECT_EQ(span.end, windows.today().addDays(-180));
  EXPECT_EQ(span.start.daysTo(span.end), 89);

  fixture->click(fixture->find("heart-recovery-range-30"));
  EXPECT_FALSE(screen->overview());
  ASSERT_NE(fixture->find("heart-recovery-range-control"), nullptr);
  // Page 0 of the 30-day range starts 29 days back. The quit day, 30 days back, and the older
  // readings lie before it, so paging back is possible.
  EXPECT_TRUE(screen->canGoBack());
  EXPECT_FALSE(screen->canGoForward());
  fixture->click(fixture->find("heart_recovery_previous"));
  EXPECT_EQ(screen->page(), 1);
  // The span now starts 59 days back, the oldest record's day: nothing older remains.
  EXPECT_FALSE(screen->canGoBack());
  EXPECT_FALSE(fixture->find<QAbstractButton>("heart_recovery_previous")->isEnabled());
  fixture->click(fixture->find("heart_recovery_next"));
  EXPECT_EQ(screen->page(), 0);
  // Leaves page 0 again, so that the click on the overview has a page to reset.
  screen->previous();
  fixture->click(fixture->find("heart-recovery-overview"));
  EXPECT_TRUE(screen->overview());
  EXPECT_EQ(screen->page(), 0);
}

TEST_F(HeartRecoveryViewsTest, AccessStateIsLoggedOncePerChange) {
  host.authorization = "not-determined";
  // The prompt is answered without a change of access, so the first click on the button must bring
  // no new event.
  host.authorizationAfterPrompt = "not-determined";
  HeartRecoveryScreen* screen = openScreen();
  ASSERT_NE(fixture->find("heart_recovery_connection_view"), nullptr);
  screen->reload();
  fixture->settle();
  // The object name belongs to the wrapper that carries the theme, so the button itself is looked
  // up inside it.
  fixture->click(fixture->find("heart_recovery_connect_button")->findChild<AppButton*>());
  EXPECT_EQ(host.count("request-authorization"), 1);
  EXPECT_NE(fixture->find("heart_recovery_connection_view"), nullptr);
  // Three loads have found the same missing access by now: the opening one, the reload and the one
  // after the prompt. The view is logged for the first of them alone.
  EXPECT_EQ(events(), QStringList{"heart_recovery_no_permissions_viewed"});
  host.authorizationAfterPrompt = "authorized";
  fixture->click(fixture->find("heart_recovery_connect_button")->findChild<AppButton*>());
  EXPECT_NE(fixture->find("heart_recovery_analysis_view"), nullptr);
  EXPECT_EQ(events(), (QStringList{"heart_recovery_no_permissions_viewed",
                                   "heart_recovery_with_permissions_viewed"}));
}

// The same button acts by the store's state: with an update required it leads to the provider's
// installation and does not ask for access, and with the store unavailable it is disabled and a
// retry appears beside it.
TEST_F(HeartRecoveryViewsTest, ConnectButtonFollowsTheStoreAvailability) {
  host.availability = "update-required";
  openScreen();
  fixture->click(fixture->find("heart_recovery_connect_button")->findChild<AppButton*>());
  EXPECT_EQ(host.count("install-provider"), 1);
  EXPECT_EQ(host.count("request-authorization"), 0);
  EXPECT_EQ(fixture->find("heart_recovery_retry"), nullptr);

  host.availability = "unavailable";
  // The changed field reaches the open screen through this event, which makes it load again.
  host.sendEvent("data-changed");
  fixture->settle();
  auto* button = fixture->find("heart_recovery_connect_button")->findChild<AppButton*>();
  EXPECT_FALSE(button->isEnabled());
  EXPECT_NE(fixture->find("heart_recovery_unavailable"), nullptr);
  // Counting from here keeps the check independent of how many loads came before the retry.
  const int loads = host.count("availability");
  fixture->click(fixture->find("heart_recovery_retry"));
  EXPECT_EQ(host.count("availability"), loads + 1);
}

TEST_F(HeartRecoveryViewsTest, ChartDescribesPointsAndSelectsTheNearest) {
  fixture = std::make_unique<ScreenFixture>();
  QList<RestingHeartRateRecord> records;
  const double bpms[] = {60, 61, 62, 61, 61, 62, 62};
  for (int i = 0; i < 7; ++i) {
    const QDate day(2025, 3, 4 + i);
    const QDateTime at(day, QTime(7, 0));
    records.append({{at, at, bpms[i], {"a", "A", {}, {}}}, day});
  }
  const RestingHeartRateData data(RhrProviderAvailability::available,
                                  RhrAuthorizationStatus::authorized, records,
                                  RhrComparisonWindows(QDate(2025, 1, 1), QDate(2025, 6, 20)));
  // The span of 90 days, March 1 to May 29, begins after the quit day of January 1. The quit day
  // is still named in the accessible text below.
  auto* chart = new HeartRecoveryChart(data, QDate(2025, 3, 1), QDate(2025, 5, 29), std::nullopt,
                                       false);
  fixture->screen->layout()->addWidget(chart);
  fixture->settle();
  const QList<RhrChartPoint> points = chart->points();
  // Seven daily readings become two points: March 4 to 7 with 60, 61, 62 and 61, a mean of 244 / 4
  // = 61, and March 8 to 10 with the other three.
  ASSERT_EQ(points.size(), 2);
  EXPECT_EQ(chart->describe(points[0]), "Mar 4 – Mar 7: 61 bpm");
  const RhrChartPoint week({records});
  // The seven readings add up to 429, and 429 / 7 = 61.29 is shown with one decimal. A whole mean
  // such as 61 is shown without one, and a point of a single day names one date instead of two.
  EXPECT_EQ(chart->describe(week), "Mar 4 – Mar 10: 61.3 bpm");
  EXPECT_EQ(chart->describe(RhrChartPoint{{records[0]}}), "Mar 4: 60 bpm");

  // Built again on every move and language change, never twice over.
  int afterLegends = 0;
  for (QLabel* label : chart->findChildren<QLabel*>()) {
    if (label->text() == "After quitting") ++afterLegends;
  }
  EXPECT_EQ(afterLegends, 1);

  QWidget* area = fixture->find("heart-recovery-chart-interaction");
  ASSERT_NE(area, nullptr);
  EXPECT_TRUE(area->accessibleName().startsWith("Resting heart rate. Quit date: Jan 1. "));
  // A press need not hit a point: two pixels from the left edge the first point is the nearest.
  QTest::mousePress(area, Qt::LeftButton, {}, QPoint(2, area->height() / 2));
  ASSERT_TRUE(chart->selected().has_value());
  EXPECT_EQ(chart->selected()->firstDay(), QDate(2025, 3, 4));
  EXPECT_EQ(fixture->find<QLabel>("heart-recovery-chart-caption")->text(),
            "Mar 4 – Mar 7: 61 bpm");
  QTest::mouseRelease(area, Qt::LeftButton, {}, QPoint(2, area->height() / 2));
  // A press 50 pixels beyond the right edge still selects the last point, which starts on March 8.
  QTest::mousePress(area, Qt::LeftButton, {}, QPoint(area->width() + 50, 10));
  EXPECT_EQ(chart->selected()->firstDay(), QDate(2025, 3, 8));
}

TEST_F(HeartRecoveryViewsTest, ChartWithoutRecordsShowsOnlyTheEmptyState) {
  fixture = std::make_unique<ScreenFixture>();
  const RestingHeartRateData data(RhrProviderAvailability::available,
                                  RhrAuthorizationStatus::authorized, {},
                                  RhrComparisonWindows(QDate(2025, 1, 1), QDate(2025, 6, 20)));
  auto* chart = new HeartRecoveryChart(data, QDate(2025, 6, 1), QDate(2025, 6, 20), 15, true);
  fixture->screen->layout()->addWidget(chart);
  fixture->settle();
  EXPECT_NE(chart->findChild<HeartRecoveryEmptyState*>(), nullptr);
  EXPECT_EQ(fixture->find("heart-recovery-chart-interaction"), nullptr);
  // With no readings to derive a scale from, the chart falls back to these fixed values.
  EXPECT_EQ(chart->scale(), (RhrChartRange{40, 100, 20}));
}

TEST_F(HeartRecoveryViewsTest, CardOpensTheScreenOnlyWithAccess) {
  giveSixtyDays();
  fixture = std::make_unique<ScreenFixture>();
  auto* card = new HeartRecoveryHealthCard(quitter());
  fixture->screen->layout()->addWidget(card);
  fixture->settle();
  ASSERT_NE(card->findChild<HeartRecoveryChart*>(), nullptr);
  EXPECT_TRUE(card->findChild<HeartRecoveryChart*>()->compact());
  // A touch on the chart goes to the card.
  fixture->click(card->findChild<QWidget*>("heart-recovery-chart-interaction"));
  fixture->settle();
  // The compact chart must leave the touch to the card: no point is selected, and the screen opens
  // instead.
  EXPECT_FALSE(card->findChild<HeartRecoveryChart*>()->selected().has_value());
  EXPECT_EQ(fixture->topPage()->objectName(), "heart_recovery_screen");

  // Assigning a new fixture directly would build it before the old one is destroyed, so the old
  // one is dropped first.
  fixture.reset();
  fixture = std::make_unique<ScreenFixture>();
  host.authorization = "not-determined";
  auto* second = new HeartRecoveryHealthCard(quitter());
  fixture->screen->layout()->addWidget(second);
  fixture->settle();
  EXPECT_NE(second->findChild<QWidget*>("heart_recovery_connect_button"), nullptr);
  // Without access the card shows the connect button, and a click on the card itself leaves the
  // page on top as it was.
  fixture->click(second);
  EXPECT_EQ(fixture->topPage(), fixture->screen);
}

// Four pictures are checked: English and Arabic, which runs right to left, each in light and dark.
// The second source brings the sources notice into them.
TEST_F(HeartRecoveryViewsTest, SixtyDaysLookRightInEveryTheme) {
  giveSixtyDays("phone");
  for (const char* language : {"en", "ar"}) {
    for (bool dark : {false, true}) {
      // openScreen() builds the new fixture before its assignment destroys the old one, so the
      // last round's widgets are removed here.
      fixture.reset();
      openScreen(language, dark);
      ASSERT_NE(fixture->find("heart-recovery-chart-interaction"), nullptr)
          << language << dark;
      checkGalleryShot(*fixture, {"heart_recovery_ranges", "heart-recovery-chart-interaction",
                                  "heart_recovery_average_recent"},
                       "heart_recovery_screen", language, dark);
    }
  }
}

TEST_F(HeartRecoveryViewsTest, ConnectionViewAndCardLookRightInEveryTheme) {
  host.authorization = "not-determined";
  for (const char* language : {"en", "ar"}) {
    for (bool dark : {false, true}) {
      fixture.reset();
      openScreen(language, dark);
      ASSERT_NE(fixture->find("heart_recovery_connection_view"), nullptr) << language << dark;
      checkGalleryShot(*fixture, {"heart_recovery_connect_button", "heart_recovery_feature_row"},
                       "heart_recovery_connection", language, dark);
    }
  }
  // The host now grants access and has readings, and the cards built from here on load that state.
  host.authorization = "authorized";
  giveSixtyDays();
  for (const char* language : {"en", "ar"}) {
    for (bool dark : {false, true}) {
      fixture.reset();
      fixture = std::make_unique<ScreenFixture>(language, dark);
      fixture->screen->layout()->addWidget(new HeartRecoveryHealthCard(quitter()));
      // The stretch takes up the spare height below, so that the card is not pulled taller than it
      // needs to be.
      qobject_cast<QVBoxLayout*>(fixture->screen->layout())->addStretch(1);
      fixture->settle();
      fixture->settle();
      ASSERT_NE(fixture->find("heart-recovery-chart-interaction"), nullptr) << language << dark;
      checkGalleryShot(*fixture, {"health-heart-recovery-card"}, "heart_recovery_card", language,
                       dark);
    }
  }
}
