/*
 * Checks the permission centre against real files in a temporary directory, through its public
 * calls alone. The tests steer it by writing the state file themselves or by making requests, then
 * compare the status it reports. Since the file is the only link between two centres on one path,
 * a second centre stands for a restarted app.
 */
#include "platform/linux_notification_permission_center.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "testing/offered_pipe.h"

namespace {

AuthorizationStatus statusOf(LinuxNotificationPermissionCenter& center) {
  return QCoro::waitFor(center.getNotificationSettings()).authorizationStatus;
}

// Clears the other three flags, so the stored answer can come from provisional alone.
NotificationPermissionRequest provisionalOnly() {
  NotificationPermissionRequest request;
  request.alert = request.badge = request.sound = false;
  request.provisional = true;
  return request;
}

class LinuxNotificationPermissionCenterTest : public ::testing::Test {
 protected:
  // Must stay above m_path, whose initializer calls it; members are initialized in the order they
  // are declared.
  QTemporaryDir m_dir;
  QString m_path = m_dir.filePath("notification_permission.json");
};

TEST_F(LinuxNotificationPermissionCenterTest, NeverAskedUntilARequest) {
  LinuxNotificationPermissionCenter center(m_path);
  EXPECT_EQ(statusOf(center), AuthorizationStatus::notDetermined);
}

TEST_F(LinuxNotificationPermissionCenterTest, TheFirstRequestDecidesAndIsKept) {
  // The requests are made in order on one centre. The expected status must match both the last
  // reply and what a restarted centre reads.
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
    // An answer left by the preceding case would be final: "authorized" from the first case would
    // make the provisional one fail.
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
  // Stores "authorized" first, so the denial read below can only come from the edit, seen by a
  // centre that was already running.
  QCoro::waitFor(center.requestPermission(NotificationPermissionRequest{}));
  QFile file(m_path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(R"({"status":"denied"})");
  // Closing flushes the buffered text; the centre opens the file on its own and would otherwise
  // miss it.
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
  // Leading spaces are valid JSON, so the whole file would parse as "denied". The centre reads
  // only the first 4096 of the 65536 spaces, finds no document and reports notDetermined.
  file.write(QByteArray(64 * 1024, ' ') + R"({"status":"denied"})");
  file.close();
  EXPECT_EQ(statusOf(center), AuthorizationStatus::notDetermined);
}

TEST_F(LinuxNotificationPermissionCenterTest, APipeInPlaceOfTheStateFileIsNotWaitedOn) {
  AuthorizationStatus status;
  {
    // The text given to the pipe is a valid denial, so a centre that read it would report denied
    // instead of notDetermined.
    const OfferedPipe pipe(m_path, R"({"status":"denied"})");
    ASSERT_TRUE(pipe.isValid());
    LinuxNotificationPermissionCenter center(m_path);
    status = statusOf(center);
  }
  EXPECT_EQ(status, AuthorizationStatus::notDetermined);
}

}  // namespace
