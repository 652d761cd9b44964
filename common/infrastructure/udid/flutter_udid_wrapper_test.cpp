#include "common/infrastructure/udid/flutter_udid_wrapper.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "testing/wait_for_task.h"

namespace {

class FlutterUdidWrapperTest : public ::testing::Test {
 protected:
  void SetUp() override { FlutterUdidWrapper::forgetCachedUdid(); }
  void TearDown() override { FlutterUdidWrapper::forgetCachedUdid(); }

  // A platform that answers the given texts in turn; an empty one fails.
  FlutterUdidWrapper::Source platform(QStringList answers) {
    return [this, answers]() -> QCoro::Task<QString> {
      const QString answer = answers.value(reads++);
      if (answer.isEmpty()) throw std::runtime_error("no device id");
      co_return answer;
    };
  }

  int reads = 0;
};

TEST_F(FlutterUdidWrapperTest, AsksThePlatformOnceAndTrims) {
  const FlutterUdidWrapper wrapper(platform({" \tABC-123 \n", "other"}));
  EXPECT_EQ(waitForTask(wrapper.udid()), "ABC-123");
  EXPECT_EQ(waitForTask(wrapper.udid()), "ABC-123");
  // The memory is the process's, not the wrapper's.
  EXPECT_EQ(waitForTask(FlutterUdidWrapper(platform({"x"})).udid()), "ABC-123");
  EXPECT_EQ(reads, 1);
}

TEST_F(FlutterUdidWrapperTest, AFailureReachesTheCallerAndTheNextCallAsksAgain) {
  const FlutterUdidWrapper wrapper(platform({"", "id-2"}));
  EXPECT_THROW(waitForTask(wrapper.udid()), std::runtime_error);
  EXPECT_EQ(waitForTask(wrapper.udid()), "id-2");
  EXPECT_EQ(reads, 2);
}

TEST_F(FlutterUdidWrapperTest, ThePlatformIdSurvivesAsLongAsTheHome) {
  const QString first = waitForTask(FlutterUdidWrapper().udid());
  FlutterUdidWrapper::forgetCachedUdid();
  EXPECT_FALSE(first.isEmpty());
  EXPECT_EQ(waitForTask(FlutterUdidWrapper().udid()), first);
}

}  // namespace
