#include "common/infrastructure/platform/platform_wrapper.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

struct Expected {
  std::optional<WrappedPlatform> override;
  bool iOS, android, macOS, apple, cupertino;
};

TEST(PlatformWrapperTest, OverrideDecidesEveryAnswer) {
  // This build's real platform is iOS.
  const Expected cases[] = {
      {std::nullopt, true, false, false, true, true},
      {WrappedPlatform::android, false, true, false, false, false},
      {WrappedPlatform::macOS, false, false, true, true, true},
      {WrappedPlatform::iOS, true, false, false, true, true},
  };
  PlatformWrapper wrapper;
  for (const auto& c : cases) {
    wrapper.overrideWrappedPlatform(c.override);
    EXPECT_EQ(wrapper.isIOS(), c.iOS);
    EXPECT_EQ(wrapper.isAndroid(), c.android);
    EXPECT_EQ(wrapper.isMacOS(), c.macOS);
    EXPECT_EQ(wrapper.isApple(), c.apple);
    EXPECT_EQ(wrapper.needsCupertinoUi(), c.cupertino);
  }
}

TEST(PlatformWrapperTest, ListenersHearEveryOverrideEvenWithoutChange) {
  PlatformWrapper wrapper;
  QSignalSpy spy(&wrapper, &PlatformWrapper::changed);
  wrapper.overrideWrappedPlatform(WrappedPlatform::android);
  wrapper.overrideWrappedPlatform(WrappedPlatform::android);
  wrapper.overrideWrappedPlatform(std::nullopt);
  EXPECT_EQ(spy.count(), 3);
  EXPECT_TRUE(wrapper.isIOS());
}

TEST(PlatformWrapperTest, AnUnknownPlatformAnswersFalseEverywhere) {
  qputenv("VELMORA_PLATFORM", "beos");
  PlatformWrapper wrapper;
  qunsetenv("VELMORA_PLATFORM");
  EXPECT_FALSE(wrapper.isIOS());
  EXPECT_FALSE(wrapper.isAndroid());
  EXPECT_FALSE(wrapper.isMacOS());
  EXPECT_FALSE(wrapper.needsCupertinoUi());
}

}  // namespace
