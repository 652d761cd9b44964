#include "quitter/notifications/select_notification_subject.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

namespace {

TEST(SelectNotificationSubjectTest, ATapBeforeAnyListenerReachesTheFirstListenerOnly) {
  SelectNotificationSubject subject;
  subject.add("first");
  subject.add("second");
  QObject firstHome;
  QStringList first;
  subject.listen(&firstHome, [&first](const QString& payload) { first.append(payload); });
  EXPECT_EQ(first, QStringList{"second"});

  // A new home screen does not navigate again to what was already delivered.
  QObject secondHome;
  QStringList second;
  subject.listen(&secondHome, [&second](const QString& payload) { second.append(payload); });
  EXPECT_TRUE(second.isEmpty());

  subject.add("third");
  EXPECT_EQ(second, QStringList{"third"});
  EXPECT_EQ(first, QStringList{"second"});
}

TEST(SelectNotificationSubjectTest, TapsWhileNobodyListensWaitForTheNextListener) {
  SelectNotificationSubject subject;
  QStringList heard;
  {
    QObject home;
    subject.listen(&home, [&heard](const QString& payload) { heard.append(payload); });
  }
  subject.add("after the home screen closed");
  EXPECT_TRUE(heard.isEmpty());
  QObject nextHome;
  QStringList next;
  subject.listen(&nextHome, [&next](const QString& payload) { next.append(payload); });
  EXPECT_EQ(next, QStringList{"after the home screen closed"});
}

}  // namespace
