/*
 * Runs the listener against the real request channel in a temporary folder, once with a host
 * listening and once with none.
 */
#include "widget_extension/host/widget_reload_listener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "platform/widget_reload_channel.h"

namespace {

TEST(WidgetReloadListenerTest, EachRequestOfThisUserIsHeard) {
  QTemporaryDir group;
  WidgetReloadListener listener;
  QString error;
  ASSERT_TRUE(listener.listen(group.path(), &error)) << error.toStdString();
  struct stat status {};
  ASSERT_EQ(
      ::stat(QFile::encodeName(WidgetReloadChannel::socketPath(group.path())).constData(), &status),
      0);
  // The mask drops the file type bits, leaving read and write for the owner alone.
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  QSignalSpy heard(&listener, &WidgetReloadListener::reloadRequested);
  WidgetReloadChannel::requestReload(group.path());
  // Waiting here keeps the two requests apart; the spy goes on counting, so the total at the end
  // is 2.
  ASSERT_TRUE(heard.wait(10000));
  WidgetReloadChannel::requestReload(group.path());
  ASSERT_TRUE(heard.wait(10000));
  EXPECT_EQ(heard.size(), 2);
}

TEST(WidgetReloadListenerTest, ARequestWithNoHostListeningIsDroppedQuietly) {
  QTemporaryDir group;
  WidgetReloadChannel::requestReload(group.path());
  // Runs any deferred deletes the request left queued, as this test spins no event loop.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(QFile::exists(WidgetReloadChannel::socketPath(group.path())));
}

}  // namespace
