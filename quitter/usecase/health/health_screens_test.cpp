#include <gtest/gtest.h>

#include <QDir>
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
#include "common/widget/circular_percent_indicator.h"
#include "platform/app_paths.h"
#include "platform/crash_reporter.h"
#include "platform/json_lines_file.h"
#include "platform/native_host.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "platform/share_sheet.h"
#include "quitter/notifications/setup_notifications.h"
#include "quitter/share/regional_domain_mapper.h"
#include "quitter/usecase/health/data/health_database.h"
#include "quitter/usecase/health/health_detail_screen.h"
#include "quitter/usecase/health/health_list_screen.h"
#include "testing/common/app_language_test.h"
#include "testing/common/fake_location_info_repository.h"
#include "testing/common/screen_fixture.h"
#include "testing/fake_notification_permission_center.h"
#include "testing/fake_share_sheet.h"
#include "testing/virtual_clock.h"

using namespace std::chrono_literals;

namespace {

class HealthScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    initCommonAssets();
    auto& registry = ServiceRegistry::instance();
    registry.registerSingleton<TimeProvider>(clock);
    registry.registerSingleton<Scheduler>(clock);
    registry.registerSingleton<PreferenceStore>(
        std::make_shared<PreferenceStore>(AppPaths::home() + "/health.sqlite"));
    registry.registerSingleton<PlatformWrapper>(std::make_shared<PlatformWrapper>());
    registry.registerSingleton<NotificationPermissionCenter>(
        std::make_shared<FakeNotificationPermissionCenter>());
    setupNotifications();
  }
  // The language services go with the fixture: the registry lets go of them first.
  void TearDown() override { ServiceRegistry::instance().reset(); }

  Quitter quitAgo(std::chrono::seconds ago) const {
    return Quitter(clock->now().addSecs(-ago.count()), 20, 20, 5.0, std::nullopt);
  }
  template <class Screen>
  Screen* show(ScreenFixture& f, Screen* screen) {
    f.navigator->push(std::make_unique<Route>(screen, RouteSettings{}));
    f.settle();
    return screen;
  }
  static HealthImprovement improvement(const QString& id) {
    return HealthDatabase().findHealthImprovement(id);
  }

  AppLanguageServices language;
  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
};

TEST_F(HealthScreensTest, TheListOpensAtTheSecondToLastReachedImprovement) {
  const struct {
    const char* what;
    std::chrono::seconds sinceQuitting;
    std::optional<QString> topRow;
  } cases[] = {
      {"four reached", 25h, "carbon_monoxide_level_drop"},
      {"exactly two reached", 10h, std::nullopt},
      {"none reached", 60s, std::nullopt},
  };
  for (const auto& c : cases) {
    ScreenFixture f;
    auto* list = show(f, new HealthListScreen(std::nullopt, quitAgo(c.sinceQuitting)));
    f.settle();
    const int scrolled = list->scrollArea()->verticalScrollBar()->value();
    if (!c.topRow) {
      EXPECT_EQ(scrolled, 0) << c.what;
      continue;
    }
    QWidget* row = f.find("health_row_" + *c.topRow);
    ASSERT_NE(row, nullptr) << c.what;
    EXPECT_EQ(scrolled, row->y()) << c.what;
    EXPECT_GT(scrolled, 0) << c.what;
  }
  EXPECT_EQ(HealthListScreen::rowToOpenAt(4), 2);
}

TEST_F(HealthScreensTest, HalfAPercentShowsAsOne) {
  // The first improvement takes 20 minutes: 6 seconds are 0.5 % of it.
  ScreenFixture f;
  show(f, new HealthListScreen(std::nullopt, quitAgo(6s)));
  auto* firstRow = f.find("health_row_heart_rate_and_blood_pressure_drop");
  ASSERT_NE(firstRow, nullptr);
  EXPECT_EQ(firstRow->findChild<QLabel*>("health_row_percentage")->text(), "1");

  show(f, new HealthDetailScreen(std::nullopt, quitAgo(6s),
                                 improvement("heart_rate_and_blood_pressure_drop"),
                                 HealthDetailFrom::list));
  EXPECT_EQ(f.find<QLabel>("health_detail_percentage")->text(), "1%");
  EXPECT_DOUBLE_EQ(f.find<CircularPercentIndicator>("health_detail_ring")->percent(), 0.005);
}

TEST_F(HealthScreensTest, TheDetailFollowsTheClockAndShowsWhenItWasReached) {
  ScreenFixture f;
  show(f, new HealthDetailScreen(std::nullopt, quitAgo(10min),
                                 improvement("heart_rate_and_blood_pressure_drop"),
                                 HealthDetailFrom::list));
  EXPECT_EQ(f.find<QLabel>("health_detail_percentage")->text(), "50%");
  EXPECT_FALSE(f.find("health_detail_reached")->isVisible());
  clock->advance(11min);
  f.settle();
  EXPECT_EQ(f.find<QLabel>("health_detail_percentage")->text(), "100%");
  EXPECT_TRUE(f.find("health_detail_reached")->isVisible());
  EXPECT_NE(f.find("health_detail_footer"), nullptr);
}

TEST_F(HealthScreensTest, AnotherUsersDetailSpeaksOfThemAndSharesNothing) {
  ScreenFixture f;
  const HealthImprovement taste = improvement("taste_smell");
  show(f, new HealthDetailScreen(std::nullopt, quitAgo(72h), taste, HealthDetailFrom::list));
  const QString ownText = f.find<QLabel>("health_detail_text")->text();
  show(f, new HealthDetailScreen(QString("ana"), quitAgo(72h), taste, HealthDetailFrom::list));
  QWidget* top = f.topPage();
  const QString theirText = top->findChild<QLabel*>("health_detail_text")->text();
  EXPECT_NE(theirText, ownText);
  EXPECT_FALSE(theirText.isEmpty());
  EXPECT_EQ(top->findChild<QWidget*>("health_detail_footer"), nullptr);
  EXPECT_EQ(top->findChild<QWidget*>("health_detail_share_button"), nullptr);
}

TEST_F(HealthScreensTest, AReachedImprovementIsSharedAsItsPictureWithItsText) {
  FileManager::initAppDirectories();
  auto sheet = std::make_shared<FakeShareSheet>();
  ServiceRegistry::instance().registerSingleton<ShareSheet>(sheet);
  // The last network location was Austrian: the text names the Austrian site.
  auto location = std::make_shared<FakeLocationInfoRepository>();
  location->cachedCountry = "AT";
  FakeLocationInfoRepository::registerUseCase(location);
  ScreenFixture f;
  show(f, new HealthDetailScreen(std::nullopt, quitAgo(30h), improvement("nicotine_bloodstream"),
                                 HealthDetailFrom::list));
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
  EXPECT_TRUE(sheet->shares[0].text->contains("#health")) << sheet->shares[0].text->toStdString();
  EXPECT_TRUE(sheet->shares[0].text->contains(
      RegionalDomainMapper::mapToWebsiteUrl(Locale{"en", {}, {}}, QString("AT"))))
      << sheet->shares[0].text->toStdString();
}

TEST_F(HealthScreensTest, AFullDiskSharesNothingAndIsNoCrash) {
  FileManager::initAppDirectories();
  auto sheet = std::make_shared<FakeShareSheet>();
  ServiceRegistry::instance().registerSingleton<ShareSheet>(sheet);
  NativeHost::instance().setMethodCallHandler(
      "storage_info", [](const QString&, const QVariant&) -> QCoro::Task<QVariant> {
        co_return QVariant::fromValue<qint64>(10 * 1024 * 1024);
      });
  QFile::remove(CrashReporter::instance().path());
  ScreenFixture f;
  show(f, new HealthDetailScreen(std::nullopt, quitAgo(30h), improvement("nicotine_bloodstream"),
                                 HealthDetailFrom::list));
  f.click(f.topPage()->findChild<QWidget*>("share_button"));
  ScreenFixture::settle();
  NativeHost::instance().setMethodCallHandler("storage_info", {});
  EXPECT_TRUE(sheet->shares.isEmpty());
  EXPECT_TRUE(JsonLinesFile::read(CrashReporter::instance().path()).isEmpty())
      << "the error dialog told the user; nothing failed";
}

// With VELMORA_SCREENSHOTS set, the list and the detail are saved there for a look by eye.
TEST_F(HealthScreensTest, RenderInEveryLanguageAndTheme) {
  const QString folder = qEnvironmentVariable("VELMORA_SCREENSHOTS");
  for (const QString language : {"en", "ar"}) {
    for (const bool dark : {false, true}) {
      const QString suffix = QString("%1_%2").arg(language, dark ? "dark" : "light");
      ScreenFixture f(language, dark);
      show(f, new HealthListScreen(std::nullopt, quitAgo(25h)));
      QWidget* row = f.find("health_row_taste_smell");
      ASSERT_NE(row, nullptr);
      EXPECT_LE(row->mapTo(&f.window, QPoint(row->width(), 0)).x(), f.window.width());
      if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        f.window.grab().save(folder + "/health_list_" + suffix + ".png");
      }
      show(f, new HealthDetailScreen(std::nullopt, quitAgo(25h), improvement("taste_smell"),
                                     HealthDetailFrom::list));
      if (!folder.isEmpty()) f.window.grab().save(folder + "/health_detail_" + suffix + ".png");
    }
  }
}

}  // namespace
