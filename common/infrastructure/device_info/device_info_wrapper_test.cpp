#include "common/infrastructure/device_info/device_info_wrapper.h"

#include <gtest/gtest.h>

#include "common/infrastructure/platform/platform_wrapper.h"
#include "platform/service_registry.h"
#include "testing/wait_for_task.h"

namespace {

class DeviceInfoWrapperTest : public ::testing::Test {
 protected:
  void SetUp() override { ServiceRegistry::instance().registerSingleton(platform); }
  void TearDown() override { ServiceRegistry::instance().reset(); }

  DeviceInfoWrapper wrapper() {
    return DeviceInfoWrapper([this]() -> QCoro::Task<DeviceInfo> {
      ++reads;
      co_return DeviceInfo{"Fairbrand", "FB-2", "Fairphone Two"};
    });
  }

  std::shared_ptr<PlatformWrapper> platform = std::make_shared<PlatformWrapper>();
  int reads = 0;
};

TEST_F(DeviceInfoWrapperTest, DescribesTheDeviceInTheFormOfThePlatform) {
  struct Case {
    std::optional<WrappedPlatform> platform;
    QString expected;
  };
  const QList<Case> cases{
      {WrappedPlatform::android, "Fairbrand FB-2"},
      {WrappedPlatform::iOS, "Fairphone Two"},
  };
  for (const Case& c : cases) {
    platform->overrideWrappedPlatform(c.platform);
    EXPECT_EQ(waitForTask(wrapper().deviceInfo()), c.expected);
  }
}

TEST_F(DeviceInfoWrapperTest, AnswersForTheDefaultPlatformOfThisBuild) {
  ASSERT_TRUE(platform->isIOS() || platform->isAndroid());
  EXPECT_FALSE(waitForTask(DeviceInfoWrapper().deviceInfo()).trimmed().isEmpty());
}

TEST_F(DeviceInfoWrapperTest, OtherPlatformsAreAnUnhandledCase) {
  platform->overrideWrappedPlatform(WrappedPlatform::macOS);
  try {
    waitForTask(wrapper().deviceInfo());
    ADD_FAILURE() << "macOS was described";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Unhandled case");
  }
  EXPECT_EQ(reads, 0);
}

TEST_F(DeviceInfoWrapperTest, ReadsThePlatformAtEveryCall) {
  platform->overrideWrappedPlatform(WrappedPlatform::iOS);
  waitForTask(wrapper().deviceInfo());
  waitForTask(wrapper().deviceInfo());
  EXPECT_EQ(reads, 2);
}

}  // namespace
