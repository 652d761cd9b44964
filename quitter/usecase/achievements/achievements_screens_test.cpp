#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QTemporaryDir>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include "common/widget/layout/app_scroll_area.h"
#include "common/assets/common_assets.h"
#include "common/infrastructure/disk/file_manager.h"
#include "common/infrastructure/platform/platform_wrapper.h"
#include "common/l10n/locale.h"
#include "common/navigation/route.h"
#include "common/widget/autopop_screen.h"
#include "common/widget/circular_percent_indicator.h"
#include "common/widget/text/app_text_form_field.h"
#include "platform/detached_task.h"
#include "platform/local_notification_centre.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "platform/share_sheet.h"
#include "platform/time_zone_provider.h"
#include "quitter/notifications/setup_notifications.h"
#include "quitter/router/route_lookups.h"
#include "quitter/share/regional_domain_mapper.h"
#include "quitter/usecase/achievements/achievement_item.h"
#include "quitter/usecase/achievements/achievement_item_height_database.h"
#include "quitter/usecase/achievements/achievements_detail_screen.h"
#include "quitter/usecase/achievements/achievements_list_screen.h"
#include "quitter/usecase/achievements/achievements_registration.h"
#include "quitter/usecase/achievements/api/achievement.h"
#include "quitter/usecase/achievements/create_achievement_dialog.h"
#include "quitter/usecase/achievements/data/custom_achievements_database.h"
#include "quitter/usecase/achievements/setup_achievements.h"
#include "quitter/usecase/ads/api/banner_ad_view_factory.h"
#include "quitter/usecase/ads/api/interstitial_ads_manager.h"
#include "quitter/usecase/stats/api/quit_stats_calculator.h"
#include "testing/common/app_language_test.h"
#include "testing/common/fake_location_info_repository.h"
#include "testing/common/screen_fixture.h"
#include "testing/fake_analytics.h"
#include "testing/fake_local_notification_centre.h"
#include "testing/fake_notification_permission_center.h"
#include "testing/fake_share_sheet.h"
#include "testing/fixed_time_zone_provider.h"
#include "testing/virtual_clock.h"
#include "testing/wait_for_task.h"

using namespace std::chrono_literals;

namespace {

// A banner with an ad: 50 high, as it says.
class FilledBanner : public QWidget {
 public:
  QSize sizeHint() const override { return {320, 50}; }
};

// Counts the interstitials asked for; none is ever shown.
class CountingInterstitials : public InterstitialAdsManager {
 public:
  bool interstitialShouldBeDisplayed() const override { return true; }
  QCoro::Task<> loadIfEligible() override { co_return; }
  QCoro::Task<> showAdIfPossible() override {
    ++shows;
    co_return;
  }
  int shows = 0;
};

class AchievementsScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    initCommonAssets();
    auto& registry = ServiceRegistry::instance();
    registry.registerSingleton<TimeProvider>(clock);
    registry.registerSingleton<Scheduler>(clock);
    registry.registerSingleton<TimeZoneProvider>(
        std::make_shared<FixedTimeZoneProvider>(QTimeZone("Europe/Paris")));
    registry.registerSingleton<PreferenceStore>(store);
    registry.registerSingleton<PlatformWrapper>(std::make_shared<PlatformWrapper>());
    registry.registerSingleton<NotificationPermissionCenter>(
        std::make_shared<FakeNotificationPermissionCenter>());
    registry.registerSingleton<LocalNotificationCentre>(
        std::make_shared<FakeLocalNotificationCentre>());
    registry.registerSingleton<Analytics>(analytics);
    registry.registerSingleton<InterstitialAdsManager>(interstitials);
    setupNotifications();
    setupAchievements();
    goals = CustomAchievementsDatabase::instance();
    waitForTask(goals->load());
  }
  // The language services go with the fixture: the registry lets go of them first. A goal's
  // write started in the background ends first: writes land in order.
  void TearDown() override {
    waitForTask(goals->save(goals->achievements()));
    ServiceRegistry::instance().reset();
  }

  Quitter quitAgo(std::chrono::seconds ago) const {
    return Quitter(clock->now().addSecs(-ago.count()), 20, 20, 5.0, std::nullopt);
  }
  // The first ten minutes after quitting at which `count` achievements are unlocked (7 a day:
  // at 20 a day several unlock at once).
  Quitter quitterWithUnlocked(int count) const {
    for (int tens = 1; tens < 6 * 24 * 30; ++tens) {
      const Quitter quitter(clock->now().addSecs(-600 * tens), 20, 7, 5.0, std::nullopt);
      const QuitStats stats = QuitStatsCalculator(quitter, clock->now()).calculate();
      if (static_cast<int>(AchievementDatabase().getUnlockedAchievements(quitter, stats).size()) ==
          count) {
        return quitter;
      }
    }
    ADD_FAILURE() << "no time with " << count << " unlocked";
    return quitAgo(0s);
  }
  template <class Screen>
  Screen* show(ScreenFixture& f, Screen* screen) {
    f.navigator->push(std::make_unique<Route>(screen, RouteSettings{}));
    f.settle();
    return screen;
  }
  QStringList listedIds(const AchievementsListScreen& list) const {
    QStringList ids;
    for (const auto& achievement : list.achievements()) ids << achievement->id();
    return ids;
  }
  // The stored goals once the background writes asked for so far have landed (they land in
  // order: a save asked for now ends after them).
  QString storedGoals() {
    waitForTask(goals->save(goals->achievements()));
    return store->getString(CustomAchievementsDatabase::kPreferenceKey).value_or("");
  }
  CustomAchievement addGoal(const QString& title, double amount) {
    const CustomAchievement goal(QString("goal¿%1").arg(title), title, amount, clock->now());
    waitForTask(CustomAchievementsDatabase::instance()->add(goal));
    return goal;
  }

  AppLanguageServices language;
  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
  QTemporaryDir folder;
  std::shared_ptr<PreferenceStore> store =
      std::make_shared<PreferenceStore>(folder.filePath("achievements.sqlite"));
  std::shared_ptr<CustomAchievementsDatabase> goals;
  std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
  std::shared_ptr<CountingInterstitials> interstitials = std::make_shared<CountingInterstitials>();
};

TEST_F(AchievementsScreensTest, TheListOpensAtTheRowOfTheSecondToLastUnlocked) {
  for (const bool dark : {false, true}) {
    // (The first tile of the run stores its own height: the second round starts from 200 again.)
    waitForTask(AchievementItemHeightDatabase().saveHeight(200));
    ScreenFixture f("en", dark);
    auto* list = show(f, new AchievementsListScreen(std::nullopt, quitterWithUnlocked(5)));
    f.settle();
    EXPECT_DOUBLE_EQ(list->initialScrollOffset(), dark ? 216 : 212);
    EXPECT_EQ(list->scrollArea()->verticalScrollBar()->value(), dark ? 216 : 212);
  }
}

TEST_F(AchievementsScreensTest, AListWithoutAMeasuredTileStartsAtTheTopAndMeasuresOne) {
  ScreenFixture f;
  auto* list = show(f, new AchievementsListScreen(std::nullopt, quitterWithUnlocked(5)));
  f.settle();
  EXPECT_EQ(list->scrollArea()->verticalScrollBar()->value(), 0);
  // The first laid-out tile stored its height for the next opening.
  const std::optional<double> height = AchievementItemHeightDatabase().getHeight();
  ASSERT_TRUE(height.has_value());
  EXPECT_GT(*height, 120);
}

TEST_F(AchievementsScreensTest, TheBadgeRingNeverShowsMoreThanSevenEighths) {
  const struct {
    double progress;
    double shown;
  } cases[] = {{0.5, 0.5}, {0.875, 0.875}, {0.9999, 0.875}, {1.7, 0.875}, {-0.2, 0}};
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(AchievementItem::badgeProgress(c.progress), c.shown) << c.progress;
  }
  // 5 cigarettes at 20 a day take 6 hours: 5 h 59 min in, the tile shows 7/8 at most.
  ScreenFixture f;
  show(f, new AchievementsListScreen(std::nullopt, quitAgo(6h - 60s)));
  auto* tile = f.find<AchievementItem>("achievement_item_ach_cigarettes_5");
  ASSERT_NE(tile, nullptr);
  EXPECT_TRUE(tile->isLocked());
  EXPECT_DOUBLE_EQ(tile->findChild<CircularPercentIndicator*>("achievement_item_ring")->percent(),
                   0.875);
}

TEST_F(AchievementsScreensTest, AnotherUsersAchievementsOfferNoAddNorFooter) {
  ScreenFixture f;
  show(f, new AchievementsListScreen(QString("ana"), quitAgo(30h)));
  EXPECT_EQ(f.topPage()->findChild<QWidget*>("achievements_list_add"), nullptr);
  EXPECT_NE(f.topPage()->findChild<QWidget*>("external_sections_nick"), nullptr);
  const auto achievement = AchievementDatabase().findAchievement("ach_cigarettes_5");
  show(f, new AchievementsDetailScreen(QString("ana"), quitAgo(30h), achievement,
                                       AchievementFrom::list));
  EXPECT_EQ(f.topPage()->findChild<QWidget*>("achievements_detail_footer"), nullptr);

  show(f, new AchievementsListScreen(std::nullopt, quitAgo(30h)));
  EXPECT_NE(f.topPage()->findChild<QWidget*>("achievements_list_add"), nullptr);
}

TEST_F(AchievementsScreensTest, TheListCarriesItsBannerAndAnOpenedDetailAsksForAnInterstitial) {
  ServiceRegistry::instance().registerFactory<BannerAdViewFactory>([] {
    return std::make_shared<BannerAdViewFactory>([](BannerScreen screen) -> QWidget* {
      auto* banner = new FilledBanner;
      banner->setObjectName(screen == BannerScreen::achievements ? "achievements_banner"
                                                                  : "other_banner");
      return banner;
    });
  });
  ScreenFixture f;
  auto* list = show(f, new AchievementsListScreen(std::nullopt, quitAgo(30h)));
  QWidget* banner = list->findChild<QWidget*>("achievements_banner");
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->isVisible());
  // Under the list, at the bottom of the page.
  const QRect listArea(list->scrollArea()->mapTo(list, QPoint(0, 0)), list->scrollArea()->size());
  EXPECT_GE(banner->mapTo(list, QPoint(0, 0)).y(), listArea.bottom());
  EXPECT_EQ(banner->mapTo(list, QPoint(0, 0)).y() + banner->height(), list->height());

  EXPECT_EQ(interstitials->shows, 0);
  list->openDetail(AchievementDatabase().findAchievement("ach_cigarettes_5"));
  f.settle();
  EXPECT_NE(f.topPage(), list);
  EXPECT_EQ(interstitials->shows, 1);
}

TEST_F(AchievementsScreensTest, ADeletedGoalLeavesTheListWhenTheDetailClosesDone) {
  const CustomAchievement goal = addGoal("Bike", 250);
  ScreenFixture f;
  auto* list = show(f, new AchievementsListScreen(std::nullopt, quitAgo(30h)));
  ASSERT_TRUE(listedIds(*list).contains(goal.id()));
  list->openDetail(AchievementDatabase().findAchievement(goal.id()));
  f.settle();
  QWidget* remove = f.topPage()->findChild<QWidget*>("achievements_detail_delete");
  ASSERT_NE(remove, nullptr);
  f.click(remove);
  QWidget* yes = f.find("two_options_dialog_confirm");
  ASSERT_NE(yes, nullptr);
  f.click(yes);
  f.settle();
  EXPECT_EQ(f.topPage(), list);
  EXPECT_FALSE(listedIds(*list).contains(goal.id()));
  EXPECT_EQ(f.find("achievement_item_" + goal.id()), nullptr);
  EXPECT_FALSE(storedGoals().contains(goal.id()));
}

TEST_F(AchievementsScreensTest, ABuiltInAchievementHasNoDeleteAndNoAnswerKeepsTheGoal) {
  const CustomAchievement goal = addGoal("Trip", 900);
  ScreenFixture f;
  show(f, new AchievementsDetailScreen(std::nullopt, quitAgo(30h),
                                       AchievementDatabase().findAchievement("ach_money_10"),
                                       AchievementFrom::list));
  EXPECT_EQ(f.topPage()->findChild<QWidget*>("achievements_detail_delete"), nullptr);
  auto* detail = show(f, new AchievementsDetailScreen(
                             std::nullopt, quitAgo(30h),
                             AchievementDatabase().findAchievement(goal.id()), AchievementFrom::list));
  f.click(detail->findChild<QWidget*>("achievements_detail_delete"));
  f.click(f.find("two_options_dialog_cancel"));
  EXPECT_EQ(f.topPage(), detail);
  EXPECT_EQ(CustomAchievementsDatabase::instance()->achievements().size(), 1u);
}

TEST_F(AchievementsScreensTest, AnUnlockedAchievementIsSharedAsItsPictureWithItsText) {
  FileManager::initAppDirectories();
  auto sheet = std::make_shared<FakeShareSheet>();
  ServiceRegistry::instance().registerSingleton<ShareSheet>(sheet);
  // The last network location was Austrian: the text names the Austrian site.
  auto location = std::make_shared<FakeLocationInfoRepository>();
  location->cachedCountry = "AT";
  FakeLocationInfoRepository::registerUseCase(location);
  ScreenFixture f;
  show(f, new AchievementsDetailScreen(std::nullopt, quitAgo(30h),
                                       AchievementDatabase().findAchievement("ach_cigarettes_5"),
                                       AchievementFrom::list));
  QWidget* share = f.topPage()->findChild<QWidget*>("share_button");
  ASSERT_NE(share, nullptr);
  f.click(share);
  for (int turn = 0; turn < 200 && sheet->shares.isEmpty(); ++turn) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }
  ASSERT_EQ(sheet->shares.size(), 1);
  ASSERT_EQ(sheet->shares[0].files.size(), 1);
  EXPECT_EQ(QImage(sheet->shares[0].files[0]).size(), QSize(1000, 1000));
  ASSERT_TRUE(sheet->shares[0].text.has_value());
  EXPECT_TRUE(sheet->shares[0].text->contains("#smokefree")) << sheet->shares[0].text->toStdString();
  EXPECT_TRUE(sheet->shares[0].text->contains(
      RegionalDomainMapper::mapToWebsiteUrl(Locale{"en", {}, {}}, QString("AT"))))
      << sheet->shares[0].text->toStdString();
}

TEST_F(AchievementsScreensTest, TheCreateDialogNamesWhatIsMissing) {
  ScreenFixture f;
  std::optional<CustomAchievement> created;
  bool closed = false;
  auto run = [&]() -> QCoro::Task<> {
    created = co_await CreateAchievementDialog::show(f.screen);
    closed = true;
  };
  auto running = run();
  f.settle();
  auto* name = f.find<AppTextFormField>("create_achievement_name");
  auto* amount = f.find<AppTextFormField>("create_achievement_amount");
  ASSERT_NE(name, nullptr);
  const struct {
    QString name;
    QString amount;
    std::optional<QString> nameError;
    std::optional<QString> amountError;
  } cases[] = {
      {"", "", "Enter a name", "Enter a price"},
      {"  ", "12", "Enter a name", std::nullopt},
      {"Bike", "0", std::nullopt, "Enter a price"},
      {"Bike", "abc", std::nullopt, "Enter a price"},
  };
  for (const auto& c : cases) {
    name->setText(c.name);
    amount->setText(c.amount);
    f.click(f.find("create_achievement_create"));
    EXPECT_FALSE(closed) << c.name.toStdString() << "/" << c.amount.toStdString();
    EXPECT_EQ(name->errorText(), c.nameError) << c.name.toStdString();
    EXPECT_EQ(amount->errorText(), c.amountError) << c.amount.toStdString();
  }
  name->setText("  Bike ");
  amount->setText("250");
  f.click(f.find("create_achievement_create"));
  f.settle();
  ASSERT_TRUE(closed);
  ASSERT_TRUE(created.has_value());
  EXPECT_EQ(created->title(), "Bike");
  EXPECT_DOUBLE_EQ(created->amount(), 250.0);
  EXPECT_EQ(created->id().size(), 16);
  EXPECT_TRUE(storedGoals().contains(created->id()));
}

TEST_F(AchievementsScreensTest, ATapOnADeletedGoalsNotificationOpensNoDetail) {
  const FeatureRegistration registration = achievementsRegistration();
  RouteLookups lookups;
  registration.routeLookups(lookups);
  EXPECT_FALSE(lookups.hasAchievement("gone-goal-id-123"));
  EXPECT_TRUE(lookups.hasAchievement("ach_cigarettes_5"));
  setCurrentQuitter(quitAgo(30h));
  const std::unique_ptr<QWidget> page(
      registration.screens.at(1).creator({{"id", "gone-goal-id-123"}, {"fromNotification", true}}));
  EXPECT_NE(qobject_cast<AutoPopScreen*>(page.get()), nullptr);
}

// With VELMORA_SCREENSHOTS set, the list and the detail are saved there for a look by eye.
TEST_F(AchievementsScreensTest, RenderInEveryLanguageAndTheme) {
  const QString folder = qEnvironmentVariable("VELMORA_SCREENSHOTS");
  addGoal("Bike", 250);
  for (const QString language : {"en", "ar"}) {
    for (const bool dark : {false, true}) {
      const QString suffix = QString("%1_%2").arg(language, dark ? "dark" : "light");
      ScreenFixture f(language, dark);
      show(f, new AchievementsListScreen(std::nullopt, quitAgo(62 * 24h)));
      auto* tile = f.find("achievement_item_ach_cigarettes_5");
      ASSERT_NE(tile, nullptr);
      const QRect box(tile->mapTo(&f.window, QPoint()), tile->size());
      EXPECT_GE(box.left(), 0);
      EXPECT_LE(box.right(), f.window.width());
      if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        f.window.grab().save(folder + "/achievements_list_" + suffix + ".png");
      }
      show(f, new AchievementsDetailScreen(std::nullopt, quitAgo(62 * 24h),
                                           AchievementDatabase().findAchievement("ach_cigarettes_200"),
                                           AchievementFrom::list));
      if (!folder.isEmpty()) f.window.grab().save(folder + "/achievements_detail_" + suffix + ".png");
    }
  }
}

}  // namespace
