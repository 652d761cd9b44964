#include "common/infrastructure/disk/disk_space_checker.h"

#include <gtest/gtest.h>

#include "testing/wait_for_task.h"

#include <QCoro/QCoroTimer>
#include <QMessageBox>

#include "platform/method_channel.h"
#include "platform/native_host.h"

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
  static int openErrorDialogs(QWidget* over) {
    return over->findChildren<QWidget*>("error_dialog").size();
  }
};

TEST_F(DiskSpaceCheckerTest, UnderFiftyMegabytesShowsTheDialogAndFails) {
  QWidget screen;
  answerFreeBytes(static_cast<qint64>(49.9 * 1024 * 1024));
  try {
    waitForTask(DiskSpaceChecker(&screen).check());
    FAIL() << "the check should have failed";
  } catch (const InsufficientDiskSpace& e) {
    EXPECT_STREQ(e.what(), "Insufficient disk space");
  }
  auto dialogs = screen.findChildren<QMessageBox*>("error_dialog");
  ASSERT_EQ(dialogs.size(), 1);
  EXPECT_EQ(dialogs[0]->windowTitle(), QString("Insufficient storage"));
  EXPECT_EQ(dialogs[0]->text(), QString("Your device is full. Delete some pictures and try again."));
}

TEST_F(DiskSpaceCheckerTest, ExactlyFiftyMegabytesLetsTheActionGoOn) {
  QWidget screen;
  answerFreeBytes(50LL * 1024 * 1024);
  waitForTask(DiskSpaceChecker(&screen).check());
  EXPECT_EQ(openErrorDialogs(&screen), 0);
}

TEST_F(DiskSpaceCheckerTest, AScreenGoneMeanwhileShowsNothing) {
  answerFreeBytes(1);
  auto* screen = new QWidget;
  auto task = DiskSpaceChecker(screen).check();
  delete screen;
  waitForTask(std::move(task));
}

}  // namespace
