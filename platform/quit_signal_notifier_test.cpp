#include "platform/quit_signal_notifier.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <csignal>

namespace {

volatile std::sig_atomic_t gQuitSignalTestCaught = 0;
void quitSignalTestHandler(int signalNumber) { gQuitSignalTestCaught = signalNumber; }

}  // namespace

TEST(QuitSignalNotifier, TurnsTermAndIntIntoRequestsOnTheLoopAndThenGivesTheHandlersBack) {
  struct sigaction own {};
  own.sa_handler = quitSignalTestHandler;
  sigemptyset(&own.sa_mask);
  struct sigaction before {};
  ASSERT_EQ(::sigaction(SIGTERM, &own, &before), 0);
  {
    QuitSignalNotifier notifier;
    QSignalSpy requests(&notifier, &QuitSignalNotifier::quitRequested);
    for (const int signalNumber : {SIGTERM, SIGINT}) {
      // Without the notifier SIGINT would end this test program here.
      ASSERT_EQ(std::raise(signalNumber), 0);
      ASSERT_TRUE(requests.wait(5000)) << signalNumber;
      EXPECT_EQ(requests.takeFirst().value(0).toInt(), signalNumber);
    }
    EXPECT_EQ(gQuitSignalTestCaught, 0) << "the notifier's handler stood in for the old one";
  }
  ASSERT_EQ(std::raise(SIGTERM), 0);
  EXPECT_EQ(gQuitSignalTestCaught, SIGTERM);
  ::sigaction(SIGTERM, &before, nullptr);
}
