#include "common/infrastructure/disk/disk_space_checker.h"

#include <gtest/gtest.h>

#include "common/infrastructure/disk/storage_info_answer_test_support.h"
#include "testing/wait_for_task.h"

namespace {

struct FreeSpaceCase {
  qint64 freeBytes;
  bool enough;
};

class DiskSpaceCheckerTest : public ::testing::TestWithParam<FreeSpaceCase> {};

TEST_P(DiskSpaceCheckerTest, FailsUnderFiftyMegabytesFree) {
  answerFreeBytes(GetParam().freeBytes);
  const DiskSpaceChecker checker;
  if (GetParam().enough) {
    EXPECT_NO_THROW(waitForTask(checker.check()));
  } else {
    EXPECT_THROW(waitForTask(checker.check()), InsufficientDiskSpace);
  }
}

INSTANTIATE_TEST_SUITE_P(
    FreeSpace, DiskSpaceCheckerTest,
    ::testing::Values(FreeSpaceCase{0, false},
                      FreeSpaceCase{static_cast<qint64>(49.9 * 1024 * 1024), false},
                      FreeSpaceCase{50LL * 1024 * 1024, true},
                      FreeSpaceCase{10LL * 1024 * 1024 * 1024, true}));

}  // namespace
