#include "platform/linux_notification_permission_center.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

AuthorizationStatus statusOf(LinuxNotificationPermissionCenter& center) {
  return QCoro::waitFor(center.getNotificationSettings()).authorizationStatus;
}

NotificationPermissionRequest provisionalOnly() {
  NotificationPermissionRequest request;
  request.alert = request.badge = request.sound = false;
  request.provisional = true;
  return request;
}

class LinuxNotificationPermissionCenterTest : public ::testing::Test {
 protected:
  QTemporaryDir m_dir;
  QString m_path = m_dir.filePath("notification_permission.json");
};

TEST_F(LinuxNotificationPermissionCenterTest, NeverAskedUntilARequest) {
  LinuxNotificationPermissionCenter center(m_path);
  EXPECT_EQ(statusOf(center), AuthorizationStatus::notDetermined);
}

TEST_F(LinuxNotificationPermissionCenterTest, TheFirstRequestDecidesAndIsKept) {
  struct Case {
    const char* what;
    std::vector<NotificationPermissionRequest> requests;
    AuthorizationStatus expected;
  };
  const Case cases[] = {
      {"alert, badge, sound", {NotificationPermissionRequest{}}, AuthorizationStatus::authorized},
      {"provisional", {provisionalOnly()}, AuthorizationStatus::provisional},
      {"provisional stays after a full request",
       {provisionalOnly(), NotificationPermissionRequest{}}, AuthorizationStatus::provisional},
      {"nothing asked", {[] {
         NotificationPermissionRequest none;
         none.alert = none.badge = none.sound = false;
         return none;
       }()},
       AuthorizationStatus::notDetermined},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QFile::remove(m_path);
    LinuxNotificationPermissionCenter center(m_path);
    NotificationSettings answer;
    for (const auto& request : c.requests) answer = QCoro::waitFor(center.requestPermission(request));
    EXPECT_EQ(answer.authorizationStatus, c.expected);
    LinuxNotificationPermissionCenter restarted(m_path);
    EXPECT_EQ(statusOf(restarted), c.expected);
  }
}

TEST_F(LinuxNotificationPermissionCenterTest, TheStateFileActsAsTheSettingsPage) {
  LinuxNotificationPermissionCenter center(m_path);
  QCoro::waitFor(center.requestPermission(NotificationPermissionRequest{}));
  QFile file(m_path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(R"({"status":"denied"})");
  file.close();
  EXPECT_EQ(statusOf(center), AuthorizationStatus::denied);
  // A denial is final: a new request changes nothing.
  EXPECT_EQ(QCoro::waitFor(center.requestPermission(NotificationPermissionRequest{})).authorizationStatus,
            AuthorizationStatus::denied);
  QCoro::waitFor(center.openNotificationSettings());
  EXPECT_EQ(statusOf(center), AuthorizationStatus::denied);
}

TEST_F(LinuxNotificationPermissionCenterTest, AnUnreadableStateFileMeansNeverAsked) {
  QFile file(m_path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("not json");
  file.close();
  LinuxNotificationPermissionCenter center(m_path);
  EXPECT_EQ(statusOf(center), AuthorizationStatus::notDetermined);

  // Far larger than any state the app writes: not read whole.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(QByteArray(64 * 1024, ' ') + R"({"status":"denied"})");
  file.close();
  EXPECT_EQ(statusOf(center), AuthorizationStatus::notDetermined);
}

TEST_F(LinuxNotificationPermissionCenterTest, APipeInPlaceOfTheStateFileIsNotWaitedOn) {
  // Opening a pipe waits for its writer: the writer here offers a state, and a second name lets
  // the test release it when nobody read it.
  const QByteArray pipe = QFile::encodeName(m_path);
  const QByteArray keeper = pipe + ".keeper";
  ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
  ASSERT_EQ(::link(pipe.constData(), keeper.constData()), 0);
  std::thread writer([&keeper] {
    QFile file(QFile::decodeName(keeper));
    if (file.open(QIODevice::WriteOnly)) file.write(R"({"status":"denied"})");
  });
  LinuxNotificationPermissionCenter center(m_path);
  const AuthorizationStatus status = statusOf(center);
  const int release = ::open(keeper.constData(), O_RDONLY | O_NONBLOCK);
  writer.join();
  ::close(release);
  EXPECT_EQ(status, AuthorizationStatus::notDetermined);
}

}  // namespace
