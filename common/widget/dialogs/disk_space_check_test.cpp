#include "common/widget/dialogs/disk_space_check.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "common/infrastructure/disk/disk_space_checker.h"
#include "common/infrastructure/disk/storage_info_answer_test_support.h"
#include "testing/common/screen_fixture.h"
#include "testing/wait_for_task.h"

namespace {

class DiskSpaceCheckTest : public ::testing::Test {
 protected:
  int openErrorDialogs() { return f.window.findChildren<QWidget*>("error_dialog").size(); }

  ScreenFixture f;
};

TEST_F(DiskSpaceCheckTest, UnderFiftyMegabytesShowsTheDialogAndFails) {
  answerFreeBytes(static_cast<qint64>(49.9 * 1024 * 1024));
  EXPECT_THROW(waitForTask(checkDiskSpaceOrShowError(f.screen)), InsufficientDiskSpace);
  f.settle();
  ASSERT_EQ(openErrorDialogs(), 1);
  EXPECT_EQ(f.find<QLabel>("dialog_title")->text(), QString("Insufficient storage"));
  EXPECT_EQ(f.find<QLabel>("dialog_content")->text(),
            QString("Your device is full. Delete some pictures and try again."));
}

TEST_F(DiskSpaceCheckTest, ExactlyFiftyMegabytesLetsTheActionGoOn) {
  answerFreeBytes(50LL * 1024 * 1024);
  waitForTask(checkDiskSpaceOrShowError(f.screen));
  f.settle();
  EXPECT_EQ(openErrorDialogs(), 0);
}

TEST_F(DiskSpaceCheckTest, AScreenGoneMeanwhileShowsNothing) {
  answerFreeBytes(1);
  auto* screen = new QWidget(f.screen);
  auto task = checkDiskSpaceOrShowError(screen);
  delete screen;
  waitForTask(std::move(task));
  f.settle();
  EXPECT_EQ(openErrorDialogs(), 0);
}

}  // namespace
