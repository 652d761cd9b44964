#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/analytics.h"
#include "platform/preference_store.h"
#include "platform/scheduler.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/usecase/course/course_progress_notifier.h"
#include "quitter/usecase/course/dictionary/dictionary_hint_database.h"
#include "quitter/usecase/course/setup_course.h"
#include "quitter/usecase/course/ui/course_module_title_screen.h"
#include "quitter/usecase/course/ui/course_pill_detail_screen.h"
#include "quitter/usecase/course/ui/course_screen.h"
#include "quitter/usecase/course/ui/dictionary_bottom_sheets.h"
#include "testing/common/app_language_test.h"
#include "testing/common/gallery_shot.h"
#include "testing/fake_analytics.h"
#include "testing/virtual_clock.h"
#include "testing/wait_for_task.h"

namespace {

using namespace std::chrono_literals;

class CourseScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& registry = ServiceRegistry::instance();
    registry.registerSingleton<PreferenceStore>(preferences);
    registry.registerSingleton<Scheduler>(clock);
    registry.registerSingleton<TimeProvider>(clock);
    registry.registerSingleton<Analytics>(analytics);
    // A device in en_US: the English course.
    languageServices = std::make_unique<AppLanguageServices>();
    setupCourse();
    waitForTask(getIt<CourseProgressNotifier>()->load());
  }

  void TearDown() override {
    waitForTask(preferences->setBool("course_test_flush", true));
    ServiceRegistry::instance().reset();
    languageServices.reset();
  }

  void open(ScreenFixture& fixture, QWidget* screen) {
    fixture.navigator->push(std::make_unique<Route>(screen, RouteSettings{}));
    fixture.settle();
  }

  std::unique_ptr<AppLanguageServices> languageServices;
  QTemporaryDir home;
  std::shared_ptr<PreferenceStore> preferences =
      std::make_shared<PreferenceStore>(home.filePath("preferences.sqlite"));
  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
  std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
};

}  // namespace

TEST_F(CourseScreensTest, CourseModuleAndPillRenderInsideTheWindow) {
  const QStringList parts{"course_intro", "course_module_title",
                          "course_module_start_button", "course_pill_reading_time",
                          "course_scale", "course_pill_next", "toggle_read", "share"};
  for (const char* code : {"en", "ar"}) {
    for (const bool dark : {false, true}) {
      const struct {
        const char* shot;
        std::function<QWidget*()> make;
      } shots[] = {
          {"course_screen", [] { return new CourseScreen; }},
          {"course_module_title_screen", [] { return new CourseModuleTitleScreen(1); }},
          {"course_pill_detail_screen", [] { return new CoursePillDetailScreen(0, 6); }},
      };
      for (const auto& shot : shots) {
        ScreenFixture fixture(code, dark);
        open(fixture, shot.make());
        checkGalleryShot(fixture, parts, shot.shot, code, dark);
      }
    }
  }
}

TEST_F(CourseScreensTest, PillPageMarksItReadAfterTheDwellTimeAndLeadsOn) {
  ScreenFixture fixture;
  auto* page = new CoursePillDetailScreen(0, 7);
  open(fixture, page);
  const auto notifier = getIt<CourseProgressNotifier>();
  EXPECT_FALSE(notifier->isCompleted(0, 7));
  clock->advance(30s);
  EXPECT_TRUE(notifier->isCompleted(0, 7));

  // After the first module's last pill comes the second module's title page.
  auto* next = fixture.find<QWidget>("course_pill_next");
  ASSERT_NE(next, nullptr);
  fixture.click(next);
  EXPECT_EQ(fixture.topPage()->objectName(), "course_module_title_screen");
  EXPECT_TRUE(analytics->eventNames().contains("course_pill_next_pressed"));
}

TEST_F(CourseScreensTest, LastPillOfTheCourseHasNoNextButton) {
  ScreenFixture fixture;
  open(fixture, new CoursePillDetailScreen(2, 5));
  EXPECT_EQ(fixture.find<QWidget>("course_pill_next"), nullptr);
}

TEST_F(CourseScreensTest, ClosingTheLoadingSheetLeavesTheReadingPageWhenTheReaderClosedIt) {
  ScreenFixture fixture;
  auto* page = new CoursePillDetailScreen(0, 0);
  open(fixture, page);
  DictionaryBottomSheets sheets(page);

  const int open = sheets.showLoading();
  fixture.settle();
  ASSERT_NE(fixture.find<QWidget>("dictionary_loading_sheet"), nullptr);
  sheets.closeLoading(open);
  fixture.settle();
  EXPECT_EQ(fixture.topPage(), page);

  const int dismissed = sheets.showLoading();
  fixture.settle();
  fixture.navigator->pop(std::nullopt);  // the reader closes the sheet
  fixture.settle();
  EXPECT_EQ(fixture.topPage(), page);
  sheets.closeLoading(dismissed);
  fixture.settle();
  EXPECT_EQ(fixture.topPage(), page);
}

TEST_F(CourseScreensTest, DictionaryHintOpensOncePerInstallation) {
  {
    ScreenFixture fixture;
    open(fixture, new CoursePillDetailScreen(0, 0));
    clock->advance(9s);
    EXPECT_EQ(fixture.find<QWidget>("dictionary_hint_sheet"), nullptr);
    clock->advance(1s);
    fixture.settle();
    EXPECT_NE(fixture.find<QWidget>("dictionary_hint_sheet"), nullptr);
    EXPECT_TRUE(getIt<DictionaryHintDatabase>()->wasHintShown());
  }
  ScreenFixture fixture;
  open(fixture, new CoursePillDetailScreen(0, 1));
  clock->advance(20s);
  fixture.settle();
  EXPECT_EQ(fixture.find<QWidget>("dictionary_hint_sheet"), nullptr);
}

TEST_F(CourseScreensTest, LeavingBeforeTheHintIsDueCancelsIt) {
  ScreenFixture fixture;
  auto* page = new CoursePillDetailScreen(0, 0);
  open(fixture, page);
  clock->advance(5s);
  fixture.navigator->pop(std::nullopt);
  fixture.settle();
  clock->advance(10s);
  fixture.settle();
  EXPECT_EQ(fixture.find<QWidget>("dictionary_hint_sheet"), nullptr);
  EXPECT_FALSE(getIt<DictionaryHintDatabase>()->wasHintShown());
  EXPECT_FALSE(getIt<CourseProgressNotifier>()->isCompleted(0, 0));
}

TEST_F(CourseScreensTest, PillOptionsToggleTheReadMarkByHand) {
  ScreenFixture fixture;
  auto* screen = new CourseScreen;
  open(fixture, screen);
  const auto notifier = getIt<CourseProgressNotifier>();
  const auto toggleFromList = [&] {
    QWidget* row = fixture.find<QWidget>("course_pill_0_1");
    ASSERT_NE(row, nullptr);
    const QPoint centre = row->rect().center();
    QContextMenuEvent press(QContextMenuEvent::Mouse, centre, row->mapToGlobal(centre));
    QCoreApplication::sendEvent(row, &press);
    fixture.settle();
    QWidget* option = fixture.find<QWidget>("course_pill_toggle_read");
    ASSERT_NE(option, nullptr);
    fixture.click(option);
    EXPECT_EQ(fixture.topPage(), screen);
  };

  toggleFromList();
  EXPECT_TRUE(notifier->isCompleted(0, 1));
  EXPECT_NE(fixture.find<QWidget>("course_pill_completed"), nullptr);
  toggleFromList();
  EXPECT_FALSE(notifier->isCompleted(0, 1));
  EXPECT_EQ(fixture.find<QWidget>("course_pill_completed"), nullptr);
  EXPECT_EQ(analytics->eventNames().mid(1),
            (QStringList{"course_pill_manually_marked_as_read",
                         "course_pill_manually_marked_as_unread"}));
}
