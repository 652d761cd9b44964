#include "platform/single_instance_lock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <iostream>
#include <sys/resource.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

#include "platform/preference_store.h"
#include "testing/child_test_process.h"

namespace {

TEST(SingleInstanceLock, ASecondAppOnTheSameHomeIsTurnedAwayUntilTheFirstLeaves) {
  QTemporaryDir home;
  QTemporaryDir otherHome;
  auto first = std::make_unique<SingleInstanceLock>(home.path());
  ASSERT_TRUE(first->tryLock());
  SingleInstanceLock second(home.path());
  EXPECT_FALSE(second.tryLock());
  EXPECT_EQ(second.holderPid(), QCoreApplication::applicationPid());
  EXPECT_TRUE(SingleInstanceLock(otherHome.path()).tryLock());
  first.reset();
  EXPECT_TRUE(second.tryLock());
}

// Child side of the kill test: holds the home, says so, then waits to be killed.
TEST(SingleInstanceLockChild, HoldThenWaitForKill) {
  const QString home = qEnvironmentVariable("VELMORA_LOCK_CHILD_HOME");
  if (home.isEmpty()) GTEST_SKIP() << "runs only as the child of the kill test";
  SingleInstanceLock lock(home);
  ASSERT_TRUE(lock.tryLock());
  std::cout << "LOCKED" << std::endl;
  QThread::sleep(60);
}

TEST(SingleInstanceLock, TheHomeOfAKilledAppIsTakenOver) {
  QTemporaryDir home;
  ChildTestProcess child("SingleInstanceLockChild.*", "VELMORA_LOCK_CHILD_HOME", home.path());
  ASSERT_TRUE(child.startAndWaitFor("LOCKED")) << child.output().toStdString();
  SingleInstanceLock whileRunning(home.path());
  EXPECT_FALSE(whileRunning.tryLock());
  EXPECT_EQ(whileRunning.holderPid(), child.processId());
  child.kill();  // the lock file stays behind
  EXPECT_TRUE(QFile::exists(whileRunning.path()));
  SingleInstanceLock afterKill(home.path());
  EXPECT_TRUE(afterKill.tryLock());
}

TEST(SingleInstanceLock, ALockFileThatNamesNoHolderIsTakenOverUnlessItIsHeld) {
  // Cut short (the machine went down as it was written) or damaged.
  for (const QByteArray& content : {QByteArray(), QByteArray("\x7f\x01garbage\n\xff")}) {
    SCOPED_TRACE(content.toHex().toStdString());
    QTemporaryDir home;
    SingleInstanceLock lock(home.path());
    QFile file(lock.path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.flush();
    // Left long ago: no start is still about to write its name into it.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
    file.close();

    // A start that has made the file and not yet written it may hold it locked.
    const int held = ::open(QFile::encodeName(lock.path()).constData(), O_RDWR);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
    EXPECT_FALSE(lock.tryLock());
    EXPECT_TRUE(QFile::exists(lock.path()));
    ::close(held);

    EXPECT_TRUE(lock.tryLock());
    EXPECT_EQ(SingleInstanceLock(home.path()).holderPid(), QCoreApplication::applicationPid());
  }
}

TEST(SingleInstanceLock, ALockFileThatCannotBeWrittenIsNotTakenForARunningApp) {
  QTemporaryDir home;
  SingleInstanceLock lock(home.path());
  // No byte fits, as on a full disk.
  rlimit before{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit full = before;
  full.rlim_cur = 0;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &full), 0);
  const bool locked = lock.tryLock();
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(locked);
  EXPECT_NE(lock.error(), QLockFile::LockFailedError);
  EXPECT_TRUE(lock.tryLock()) << "nothing is left behind that holds the home";
}

TEST(SingleInstanceLock, OfTwoFirstStartsAtOnceOnlyOneOpensTheStore) {
  QTemporaryDir root;
  for (int attempt = 0; attempt < 200; ++attempt) {
    const QString home = root.filePath(QString::number(attempt));
    ASSERT_TRUE(QDir().mkpath(home));
    bool running[2] = {false, false};
    bool damaged[2] = {false, false};
    std::atomic<int> inside{0};
    std::atomic<int> mostInside{0};
    std::thread starts[2];
    for (int i = 0; i < 2; ++i) {
      starts[i] = std::thread([&, i] {
        SingleInstanceLock lock(home);
        running[i] = lock.tryLock();
        if (!running[i]) return;
        const int now = ++inside;
        if (now > mostInside) mostInside = now;
        {
          PreferenceStore store(home + "/preferences.sqlite");
          damaged[i] = store.recoveredFromDamage();
        }
        --inside;
      });
    }
    for (auto& start : starts) start.join();
    // The lock goes when the first start ends: the second may take it after that, never before.
    ASSERT_TRUE(running[0] || running[1]) << "attempt " << attempt;
    ASSERT_EQ(mostInside, 1) << "attempt " << attempt;
    ASSERT_FALSE(damaged[0] || damaged[1]) << "attempt " << attempt;
    ASSERT_TRUE(QDir(home).entryList({"*.damaged-*"}).isEmpty()) << "attempt " << attempt;
  }
}

}  // namespace
