#include "common/infrastructure/disk/disk_space_checker.h"

#include <gtest/gtest.h>

#include <QCoro/QCoroTimer>
#include <QLabel>

#include "platform/method_channel.h"
#include "platform/native_host.h"
#include "testing/common/screen_fixture.h"
#include "testing/wait_for_task.h"

namespace {

class DiskSpaceCheckerTest : public ::testing::Test {
 protected:
  void answerFreeBytes(qint64 bytes) {
    NativeHost::instance().setMethodCallHandler(
        "storage_info", [bytes](const QString&, const QVariant&) -> QCoro::Task<QVariant> {
          // Answer from the event loop, as the host would.
          co_await QCoro::sleepFor(std::chrono::milliseconds(0));
          co_return QVariant::fromValue(bytes);
        });
  }
  int openErrorDialogs() { return f.window.findChildren<QWidget*>("error_dialog").size(); }

  ScreenFixture f;
};

TEST_F(DiskSpaceCheckerTest, UnderFiftyMegabytesShowsTheDialogAndFails) {
  answerFreeBytes(static_cast<qint64>(49.9 * 1024 * 1024));
  try {
    waitForTask(DiskSpaceChecker(f.screen).check());
    FAIL() << "the check should have failed";
  } catch (const InsufficientDiskSpace& e) {
    EXPECT_STREQ(e.what(), "Insufficient disk space");
  }
  f.settle();
  ASSERT_EQ(openErrorDialogs(), 1);
  EXPECT_EQ(f.find<QLabel>("dialog_title")->text(), QString("Insufficient storage"));
  EXPECT_EQ(f.find<QLabel>("dialog_content")->text(),
            QString("Your device is full. Delete some pictures and try again."));
}

TEST_F(DiskSpaceCheckerTest, ExactlyFiftyMegabytesLetsTheActionGoOn) {
  answerFreeBytes(50LL * 1024 * 1024);
  waitForTask(DiskSpaceChecker(f.screen).check());
  f.settle();
  EXPECT_EQ(openErrorDialogs(), 0);
}

TEST_F(DiskSpaceCheckerTest, AScreenGoneMeanwhileShowsNothing) {
  answerFreeBytes(1);
  auto* screen = new QWidget;
  auto task = DiskSpaceChecker(screen).check();
  delete screen;
  waitForTask(std::move(task));
}

}  // namespace
