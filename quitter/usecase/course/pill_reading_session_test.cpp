#include "quitter/usecase/course/pill_reading_session.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "quitter/usecase/course/course_progress_database.h"
#include "quitter/usecase/course/course_progress_notifier.h"
#include "quitter/usecase/course/course_tracker.h"
#include "quitter/usecase/course/data/course_test_support.h"
#include "testing/fake_analytics.h"
#include "platform/analytics.h"
#include "testing/virtual_clock.h"
#include "testing/wait_for_task.h"

namespace {

using namespace std::chrono_literals;

// A course whose pill 0:0 has 1,000 words (5 minutes, 150 s dwell) and 0:1 none.
CourseData readingSessionCourse() {
  CourseData course = smallCourse("en", {2});
  QStringList words;
  for (int i = 0; i < 1000; ++i) words.append("word");
  course.modules[0].pills[0].blocks = {{ContentBlockType::paragraph, words.join(' '), std::nullopt}};
  return course;
}

class PillReadingSessionTest : public ::testing::Test {
 protected:
  void SetUp() override { ServiceRegistry::instance().registerSingleton<Analytics>(analytics); }
  void TearDown() override {
    // Writes run in order: once this one is through, the marks' writes are too.
    waitForTask(preferences->setBool("course_test_flush", true));
    ServiceRegistry::instance().reset();
  }

  std::unique_ptr<PillReadingSession> open(int pill) {
    auto session = std::make_unique<PillReadingSession>(readingSessionCourse(), 0, pill, clock,
                                                        clock, notifier,
                                                        std::make_shared<CourseTracker>());
    session->start();
    session->reachedEnd();
    return session;
  }

  QStringList eventNames() const { return analytics->eventNames(); }

  QTemporaryDir home;
  std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
  std::shared_ptr<PreferenceStore> preferences =
      std::make_shared<PreferenceStore>(home.filePath("preferences.sqlite"));
  std::shared_ptr<CourseProgressNotifier> notifier = std::make_shared<CourseProgressNotifier>(
      std::make_shared<CourseProgressDatabase>(preferences));
};

}  // namespace

TEST_F(PillReadingSessionTest, MarksThePillReadOnceTheDwellTimeHasPassed) {
  const auto session = open(0);
  EXPECT_EQ(session->minutes(), 5);
  EXPECT_EQ(session->dwellSeconds(), 150);
  clock->advance(149s);
  EXPECT_FALSE(notifier->isCompleted(0, 0));
  clock->advance(1s);
  EXPECT_TRUE(notifier->isCompleted(0, 0));
  EXPECT_TRUE(session->completedThisVisit());
  EXPECT_EQ(eventNames(), (QStringList{"course_pill_opened", "course_pill_marked_as_read"}));
  ASSERT_EQ(analytics->events.size(), 2);
  EXPECT_EQ(analytics->events[1].parameters, (QJsonObject{{"module", 0}, {"pill", 0}}));
  EXPECT_EQ(preferences->getStringList(CourseProgressDatabase::kKey), QStringList{"0:0"});
}

TEST_F(PillReadingSessionTest, LeavingEarlyLeavesThePillUnreadAndReopeningStartsAgain) {
  auto session = open(0);
  clock->advance(100s);
  session.reset();
  EXPECT_EQ(clock->pendingCount(), 0);
  session = open(0);
  clock->advance(100s);
  EXPECT_FALSE(notifier->isCompleted(0, 0));
  clock->advance(50s);
  EXPECT_TRUE(notifier->isCompleted(0, 0));
}

TEST_F(PillReadingSessionTest, EmptyPillReadsAMinuteAndNeedsHalfOfIt) {
  const auto session = open(1);
  EXPECT_EQ(session->words(), 0);
  EXPECT_EQ(session->minutes(), 1);
  clock->advance(29s);
  EXPECT_FALSE(notifier->isCompleted(0, 1));
  clock->advance(1s);
  EXPECT_TRUE(notifier->isCompleted(0, 1));
}

TEST_F(PillReadingSessionTest, PillMarkedUnreadByHandIsMarkedAgainByTheDwellCheck) {
  waitForTask(notifier->markCompleted(0, 0));
  const auto session = open(0);
  waitForTask(notifier->markUncompleted(0, 0));
  clock->advance(150s);
  EXPECT_TRUE(notifier->isCompleted(0, 0));
}

TEST_F(PillReadingSessionTest, WithoutReachingTheEndNothingIsMarked) {
  PillReadingSession session(readingSessionCourse(), 0, 1, clock, clock, notifier,
                             std::make_shared<CourseTracker>());
  session.start();
  clock->advance(10min);
  EXPECT_FALSE(notifier->isCompleted(0, 1));
  session.reachedEnd();
  EXPECT_TRUE(notifier->isCompleted(0, 1));
}
