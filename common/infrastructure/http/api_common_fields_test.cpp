#include "common/infrastructure/http/api_common_fields.h"

#include <gtest/gtest.h>

#include "platform/platform_exception.h"
#include "testing/wait_for_task.h"
#include "testing/log_capture.h"

namespace {

TEST(ApiCommonFields, GivesTheBuildNumberAndTheVersionName) {
  const ApiCommonFields fields([]() -> QCoro::Task<PackageInfo> {
    co_return PackageInfo{"2.3.1", "417"};
  });
  EXPECT_EQ(waitForTask(fields.version()), "417");
  EXPECT_EQ(waitForTask(fields.versionName()), "2.3.1");
}

TEST(ApiCommonFields, UnreadableVersionIsUnknownAndPrinted) {
  const ApiCommonFields fields([]() -> QCoro::Task<PackageInfo> {
    throw PlatformException("unavailable", "no package");
    co_return PackageInfo{};
  });
  LogCapture log;
  EXPECT_EQ(waitForTask(fields.version()), "unknown");
  EXPECT_EQ(waitForTask(fields.versionName()), "unknown");
  EXPECT_EQ(log.lines(), (QStringList{"Error getting version: unavailable: no package",
                                      "Error getting version: unavailable: no package"}));
}

}  // namespace
