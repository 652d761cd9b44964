#include <gtest/gtest.h>

#include <QLabel>

#include "common/infrastructure/platform/platform_wrapper.h"
#include "common/widget/button/app_flat_button.h"
#include "common/widget/detail_congratulations/detail_congratulations.h"
#include "common/widget/detail_countdown/completed_countdown_widget.h"
#include "common/widget/detail_countdown/countdown_widget.h"
#include "common/widget/detail_countdown/detail_footer_widget.h"
#include "common/widget/detail_countdown/share_controls.h"
#include "common/widget/detail_countdown/time_countdown_widget.h"
#include "platform/service_registry.h"
#include "testing/common/screen_fixture.h"
#include "testing/virtual_clock.h"

using namespace std::chrono;

namespace {

class FakeShareControls : public ShareControls {
 public:
  bool isInstalled(SocialApp app) const override { return installed.contains(app); }
  QWidget* createShareButton(SocialApp app, std::function<void()>) const override {
    static const QHash<SocialApp, QString> names{{SocialApp::instagram, "share_on_instagram"},
                                                 {SocialApp::x, "share_on_x"},
                                                 {SocialApp::facebook, "share_on_facebook"},
                                                 {SocialApp::tikTok, "share_on_tiktok"}};
    auto* button = new QLabel("●");
    button->setObjectName(names[app]);
    return button;
  }
  QWidget* createShareToSystemButton(std::function<void()>) const override {
    auto* button = new QLabel("⇪");
    button->setObjectName("share_to_system");
    return button;
  }
  QSet<SocialApp> installed;
};

microseconds span(int d, int h, int m, int s) {
  return days(d) + hours(h) + minutes(m) + seconds(s);
}

class CountdownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ServiceRegistry::instance().reset();
    ServiceRegistry::instance().registerSingleton<ShareControls>(controls);
    ServiceRegistry::instance().registerSingleton<PlatformWrapper>(platform);
    ServiceRegistry::instance().registerSingleton<Scheduler>(clock);
    platform->overrideWrappedPlatform(WrappedPlatform::iOS);
  }
  void TearDown() override { ServiceRegistry::instance().reset(); }
  template <class T>
  T* add(T* widget) {
    f.screen->layout()->addWidget(widget);
    f.settle();
    return widget;
  }

  std::shared_ptr<FakeShareControls> controls = std::make_shared<FakeShareControls>();
  std::shared_ptr<PlatformWrapper> platform = std::make_shared<PlatformWrapper>();
  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
  ScreenFixture f;
};

}  // namespace

TEST(TimeCountdownSplit, YearsOf365DaysAndTheRest) {
  using Split = TimeCountdownWidget::Split;
  const std::pair<microseconds, Split> cases[] = {
      {span(400, 5, 6, 7), {1, 35, 5, 6, 7}}, {span(364, 23, 59, 59), {0, 364, 23, 59, 59}},
      {span(365, 0, 0, 0), {1, 0, 0, 0, 0}},  {span(730, 1, 0, 0), {2, 0, 1, 0, 0}},
      {microseconds(0), {0, 0, 0, 0, 0}},     {microseconds(999'999), {0, 0, 0, 0, 0}},
  };
  for (const auto& [remaining, expected] : cases) {
    EXPECT_EQ(TimeCountdownWidget::split(remaining), expected) << remaining.count();
  }
}

TEST_F(CountdownTest, CellsShownUnderAndFromAYear) {
  const std::pair<microseconds, QStringList> cases[] = {
      {span(400, 5, 6, 7), {"1 year", "35 days", "5 hours", "6 minutes"}},
      {span(364, 1, 2, 3), {"364 days", "1 hour", "2 minutes", "3 seconds"}},
      {microseconds(0), {"0 days", "0 hours", "0 minutes", "0 seconds"}},
  };
  for (const auto& [remaining, cells] : cases) {
    auto* countdown = add(new TimeCountdownWidget(remaining));
    EXPECT_EQ(countdown->shownCells(), cells);
  }
}

TEST_F(CountdownTest, FooterCountsDownUntilZeroThenCongratulates) {
  auto* footer = add(new DetailFooterWidget(span(0, 0, 0, 1), {}));
  ASSERT_NE(footer->countdown(), nullptr);
  EXPECT_EQ(f.find<QLabel>("countdown_title")->text(), f.texts->countdown_title());
  EXPECT_EQ(f.find<QLabel>("countdown_body")->text(), f.texts->countdown_body());

  footer->setRemaining(microseconds(0));
  f.settle();
  ASSERT_NE(footer->countdown(), nullptr);
  EXPECT_EQ(footer->countdown()->timeCountdown()->shownCells(),
            (QStringList{"0 days", "0 hours", "0 minutes", "0 seconds"}));

  footer->setRemaining(microseconds(-1));
  f.settle();
  EXPECT_EQ(footer->countdown(), nullptr);
  ASSERT_NE(footer->completed(), nullptr);
  EXPECT_EQ(f.find<QLabel>("completed_countdown_title")->text(), f.texts->countdown_you_did_it());
  EXPECT_EQ(f.find<QLabel>("completed_countdown_subtitle")->text(),
            f.texts->notification_health_title());
}

TEST_F(CountdownTest, ShareControlsByInstalledAppsAndPlatform) {
  using App = ShareControls::SocialApp;
  struct Case {
    WrappedPlatform platform;
    QSet<App> installed;
    QStringList controls;
  };
  const Case cases[] = {
      {WrappedPlatform::iOS, {}, {"share_button"}},
      {WrappedPlatform::android,
       {App::tikTok, App::instagram},
       {"share_on_instagram", "share_on_tiktok", "share_button"}},
      {WrappedPlatform::iOS,
       {App::facebook, App::x, App::instagram},
       {"share_on_instagram", "share_on_x", "share_on_facebook", "share_to_system"}},
      {WrappedPlatform::macOS, {App::facebook, App::x}, {"share_button"}},
      {WrappedPlatform::macOS, {App::facebook, App::x, App::tikTok}, {"share_to_system"}},
  };
  for (const Case& c : cases) {
    platform->overrideWrappedPlatform(c.platform);
    controls->installed = c.installed;
    auto* completed = add(new CompletedCountdownWidget("Done", "Well done", {}));
    EXPECT_EQ(completed->shareControlNames(), c.controls);
  }
}

TEST_F(CountdownTest, TheShareButtonSharesAndLongPressShares) {
  QStringList events;
  ShareCallbacks share;
  share.onShare = [&] { events << "share"; };
  share.onShareLongPress = [&] { events << "long"; };
  auto* completed = add(new CompletedCountdownWidget("Done", "Well done", share));
  auto* button = completed->findChild<AppFlatButton*>("share_button");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), f.texts->global_share());
  f.click(button);
  QTest::mousePress(button, Qt::LeftButton, {}, button->rect().center());
  clock->advance(AppButton::kLongPressDelay);
  QTest::mouseRelease(button, Qt::LeftButton, {}, button->rect().center());
  EXPECT_EQ(events, (QStringList{"share", "long"}));
}

TEST_F(CountdownTest, HeadingAndControlsShareALineOnlyWhenTheyFit) {
  for (const auto& [width, together] : {std::pair{390, true}, std::pair{200, false}}) {
    f.window.resize(width, 700);
    auto* completed = add(new CompletedCountdownWidget("You did it!", "Your health", {}));
    f.settle();
    const QWidget* title = completed->findChild<QWidget*>("completed_countdown_title");
    const QWidget* controls = completed->findChild<QWidget*>("share_controls");
    const int titleTop = title->mapTo(completed, QPoint()).y();
    const int controlsTop = controls->mapTo(completed, QPoint()).y();
    const int titleBottom = titleTop + title->height();
    if (together) {
      EXPECT_LT(controlsTop, titleBottom) << width;
    } else {
      EXPECT_GT(controlsTop, titleBottom) << width;
    }
    // The controls keep to the end side.
    EXPECT_EQ(controls->mapTo(completed, QPoint()).x() + controls->width(),
              completed->width() - 16 - 1 - 16)
        << width;
    delete completed;
  }
}

TEST_F(CountdownTest, CongratulationsHeadingByType) {
  auto* health = add(new DetailCongratulations(CongratulationsType::health));
  auto* achievement = add(new DetailCongratulations(CongratulationsType::achievement));
  for (auto* heading : {health, achievement}) {
    EXPECT_EQ(heading->findChild<QLabel*>("detail_congratulations_title")->text(),
              f.texts->summary_title_initial_congrats());
  }
  EXPECT_EQ(health->findChild<QLabel*>("detail_congratulations_subtitle")->text(),
            f.texts->notification_health_title());
  EXPECT_EQ(achievement->findChild<QLabel*>("detail_congratulations_subtitle")->text(),
            f.texts->detail_achievement_unlocked());
}
