/*
 * Runs the real host, cadence, handler and preference store against a fake permission center, fake
 * analytics and a virtual clock. Each test opens a screen, changes the permission or clicks the
 * banner, and then compares the visibility and the ordered list of banner events. Hosts opened in
 * one test share the store and the clock, so a dismissal in one affects the next.
 */
#include "quitter/notifications/notification_permission_banner_host.h"

#include <gtest/gtest.h>

#include <QVBoxLayout>

#include "common/infrastructure/permissions/notification_permission_database.h"
#include "common/infrastructure/permissions/notification_permission_handler.h"
#include "common/infrastructure/platform/platform_wrapper.h"
#include "platform/app_paths.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "quitter/infrastructure/app_run_tracker.h"
#include "quitter/notifications/notification_permission_banner.h"
#include "quitter/notifications/notification_permission_banner_cadence.h"
#include "testing/common/screen_fixture.h"
#include "testing/fake_analytics.h"
#include "testing/fake_notification_permission_center.h"
#include "testing/virtual_clock.h"
#include "testing/wait_for_task.h"

namespace {

// Matches the context that open() passes to the host.
const QJsonObject kOnAchievements{{"screen", "achievements"}};

class NotificationPermissionBannerHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ServiceRegistry::instance().reset();
    // The host gets no analytics argument, so the fake has to reach its tracker through the
    // registry.
    ServiceRegistry::instance().registerSingleton<Analytics>(analytics);
    waitForTask(runTracker->init());
  }
  void TearDown() override {
    // Destroys the widgets while the registry is still filled.
    fixture.reset();
    ServiceRegistry::instance().reset();
  }

  // Opens a screen with a host, as the achievement list does.
  NotificationPermissionBannerHost* open() {
    // Replaces the fixture of an earlier call and its widgets, so a host pointer from a previous
    // open() must not be used afterwards.
    fixture = std::make_unique<ScreenFixture>();
    auto* host = new NotificationPermissionBannerHost(
        NotificationPermissionBannerContext::achievements,
        [](NotificationPermissionBanner* banner) {
          auto* screen = new QWidget;
          auto* column = new QVBoxLayout(screen);
          column->addWidget(banner);
          column->addStretch(1);
          return screen;
        },
        handler, std::make_shared<NotificationPermissionBannerCadence>(store, clock, runTracker));
    fixture->screen->layout()->addWidget(host);
    // The constructor only starts its check; settling lets the result reach the banner before the
    // test looks at it.
    fixture->settle();
    return host;
  }
  bool bannerVisible(NotificationPermissionBannerHost* host) const {
    // The height is tested too, so a banner that is marked visible but has no room in the layout
    // counts as hidden.
    return host->banner()->isBannerVisible() && host->banner()->height() > 0;
  }
  // The banner events, each with its screen.
  QStringList bannerEvents() const {
    QStringList names;
    for (const FakeAnalytics::Event& event : analytics->events) {
      if (!event.name.startsWith("notification_permission_banner_")) continue;
      EXPECT_EQ(event.parameters, kOnAchievements) << event.name.toStdString();
      // Cuts the common prefix: "notification_permission_banner_allow_tapped" becomes
      // "allow_tapped".
      names.append(event.name.mid(QString("notification_permission_banner_").size()));
    }
    return names;
  }

  // The order of these members matters, as they are initialised from top to bottom: the run
  // tracker needs the store and the clock, and the handler needs the center as well.
  std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
  std::shared_ptr<PreferenceStore> store =
      std::make_shared<PreferenceStore>(AppPaths::home() + "/banner.sqlite");
  std::shared_ptr<AppRunTracker> runTracker = std::make_shared<AppRunTracker>(store, clock);
  std::shared_ptr<FakeNotificationPermissionCenter> center =
      std::make_shared<FakeNotificationPermissionCenter>();
  std::shared_ptr<NotificationPermissionHandler> handler =
      std::make_shared<NotificationPermissionHandler>(
          center, std::make_shared<NotificationPermissionDatabase>(
                      store, std::make_shared<PlatformWrapper>(), center, clock));
  std::unique_ptr<ScreenFixture> fixture;
};

TEST_F(NotificationPermissionBannerHostTest, WithoutPermissionTheBannerShowsAndIsCountedOnce) {
  auto* host = open();
  EXPECT_TRUE(bannerVisible(host));
  // Coming back to the foreground while it stays up is no new appearance.
  waitForTask(host->checkPermission());
  waitForTask(host->checkPermission());
  EXPECT_TRUE(bannerVisible(host));
  // Three checks ran, one from the constructor and two here, but only the first found the banner
  // down.
  EXPECT_EQ(bannerEvents(), QStringList{"shown"});
}

TEST_F(NotificationPermissionBannerHostTest, WithPermissionOrProvisionalNoBannerShows) {
  for (const AuthorizationStatus status :
       {AuthorizationStatus::authorized, AuthorizationStatus::provisional}) {
    center->status = status;
    EXPECT_FALSE(bannerVisible(open())) << int(status);
  }
  center->status = AuthorizationStatus::denied;
  EXPECT_TRUE(bannerVisible(open()));
  // Three screens were opened and only the denied one logged an appearance.
  EXPECT_EQ(bannerEvents(), QStringList{"shown"});
}

TEST_F(NotificationPermissionBannerHostTest, ClosingHidesItAndTheCadenceKeepsItAway) {
  auto* host = open();
  fixture->click(fixture->find("app_top_banner_close"));
  // The dismissal is two writes, one after the other: once the second has started, a later
  // write ends after it.
  ASSERT_TRUE(store->getInt(NotificationPermissionBannerCadence::kDismissCountKey).has_value());
  while (!store->getInt(NotificationPermissionBannerCadence::kLastDismissAtKey)) {
    waitForTask(store->setBool("settled", true));
  }
  waitForTask(store->setBool("settled", true));
  fixture->settle();
  EXPECT_FALSE(bannerVisible(host));
  EXPECT_EQ(store->getInt(NotificationPermissionBannerCadence::kDismissCountKey), 1);
  // Not even a new check brings it back in this host's life.
  waitForTask(host->checkPermission());
  // The dismissed flag of the host decides here, whatever the cadence answers.
  EXPECT_FALSE(bannerVisible(host));

  // A new host starts with its dismissed flag unset, so it is the stored dismissal, read by a new
  // cadence, that keeps this banner hidden.
  EXPECT_FALSE(bannerVisible(open()));
  // After a single dismissal, three days are enough for the cadence to allow the banner again,
  // which gives the second "shown".
  clock->advance(std::chrono::days(3));
  EXPECT_TRUE(bannerVisible(open()));
  EXPECT_EQ(bannerEvents(), (QStringList{"shown", "dismissed", "shown"}));
}

TEST_F(NotificationPermissionBannerHostTest, AllowingAsksAndAGrantHidesTheBannerWithOneEvent) {
  auto* host = open();
  // The answer must be set before the click, because the click starts the request and the check
  // that follows it.
  center->answerToRequest = AuthorizationStatus::authorized;
  fixture->click(fixture->find("app_top_banner_message"));
  EXPECT_EQ(center->requests.size(), 1);
  EXPECT_FALSE(bannerVisible(host));
  // An extra check after the grant shows that "granted" is not logged twice.
  waitForTask(host->checkPermission());
  EXPECT_EQ(bannerEvents(), (QStringList{"shown", "allow_tapped", "granted"}));
}

TEST_F(NotificationPermissionBannerHostTest, AGrantInTheSettingsHidesTheBannerOnReturn) {
  auto* host = open();
  center->status = AuthorizationStatus::denied;
  // Denied: the allow action can only open the settings page.
  fixture->click(fixture->find("app_top_banner_message"));
  EXPECT_EQ(center->settingsPagesOpened, 1);
  // The check at the end of the allow action still finds the permission denied, so the banner
  // stays and the tap remains remembered for the next check.
  EXPECT_TRUE(bannerVisible(host));
  center->status = AuthorizationStatus::authorized;
  // Stands in for the check that runs when the application becomes active again.
  waitForTask(host->checkPermission());
  EXPECT_FALSE(bannerVisible(host));
  EXPECT_EQ(bannerEvents(), (QStringList{"shown", "allow_tapped", "granted"}));
}

}  // namespace
