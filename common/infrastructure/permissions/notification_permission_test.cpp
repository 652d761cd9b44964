#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <stdexcept>

#include "common/infrastructure/permissions/notification_permission_database.h"
#include "common/infrastructure/permissions/notification_permission_handler.h"
#include "common/infrastructure/platform/platform_wrapper.h"
#include "platform/preference_store.h"
#include "testing/fake_notification_permission_center.h"
#include "testing/virtual_clock.h"
#include "testing/wait_for_task.h"

namespace {

constexpr AuthorizationStatus kAllStatuses[] = {
    AuthorizationStatus::authorized, AuthorizationStatus::denied,
    AuthorizationStatus::notDetermined, AuthorizationStatus::provisional};

class NotificationPermissionTest : public ::testing::Test {
 protected:
  void SetUp() override { m_platform->overrideWrappedPlatform(WrappedPlatform::iOS); }

  void onAndroid() { m_platform->overrideWrappedPlatform(WrappedPlatform::android); }
  std::optional<qint64> denialCount() const {
    return m_store->getInt(NotificationPermissionDatabase::kAndroidDenialCountKey);
  }
  void storeSkippedDate(const QString& text) {
    QCoro::waitFor(m_store->setString(NotificationPermissionDatabase::kSkippedDateKey, text));
  }
  bool shouldAskAgain() {
    return QCoro::waitFor(m_database->shouldAskForIosNotificationsPermissionAgain());
  }

  QTemporaryDir m_dir;
  std::shared_ptr<PreferenceStore> m_store =
      std::make_shared<PreferenceStore>(m_dir.filePath("preferences.sqlite"));
  std::shared_ptr<PlatformWrapper> m_platform = std::make_shared<PlatformWrapper>();
  std::shared_ptr<FakeNotificationPermissionCenter> m_center =
      std::make_shared<FakeNotificationPermissionCenter>();
  std::shared_ptr<VirtualClock> m_clock =
      std::make_shared<VirtualClock>(QDateTime(QDate(2025, 3, 5), QTime(14, 5, 9, 123), Qt::UTC));
  std::shared_ptr<NotificationPermissionDatabase> m_database =
      std::make_shared<NotificationPermissionDatabase>(m_store, m_platform, m_center, m_clock);
  NotificationPermissionHandler m_handler{m_center, m_database};
};

TEST_F(NotificationPermissionTest, OnlyANeverAskedStatusCanBeRequested) {
  for (const AuthorizationStatus status : kAllStatuses) {
    m_center->status = status;
    EXPECT_EQ(QCoro::waitFor(m_handler.canRequestPermission()),
              status == AuthorizationStatus::notDetermined)
        << static_cast<int>(status);
    EXPECT_EQ(QCoro::waitFor(m_handler.getNotificationPermissionStatus()), status);
  }
  EXPECT_TRUE(QCoro::waitFor(m_handler.needsNotificationPermission()));
}

TEST_F(NotificationPermissionTest, RequestOrOpenSettingsPromptsOnlyWhenNeverAsked) {
  for (const AuthorizationStatus status : kAllStatuses) {
    SCOPED_TRACE(static_cast<int>(status));
    m_center->status = status;
    m_center->answerToRequest = AuthorizationStatus::authorized;
    m_center->requests.clear();
    m_center->settingsPagesOpened = 0;
    QCoro::waitFor(m_handler.requestPermissionOrOpenSettings());
    const bool prompt = status == AuthorizationStatus::notDetermined;
    EXPECT_EQ(m_center->requests.size(), prompt ? 1 : 0);
    EXPECT_EQ(m_center->settingsPagesOpened, prompt ? 0 : 1);
  }
}

TEST_F(NotificationPermissionTest, TheTwoRequestsAskForTheirFlags) {
  QCoro::waitFor(m_handler.enableIosProvisionalNotifications());
  QCoro::waitFor(m_handler.requestNotificationsPermission());
  ASSERT_EQ(m_center->requests.size(), 2);
  const struct {
    bool alert, badge, sound, provisional;
  } expected[] = {{false, false, false, true}, {true, true, true, false}};
  for (int i = 0; i < 2; ++i) {
    const NotificationPermissionRequest& request = m_center->requests[i];
    EXPECT_EQ(request.alert, expected[i].alert) << i;
    EXPECT_EQ(request.badge, expected[i].badge) << i;
    EXPECT_EQ(request.sound, expected[i].sound) << i;
    EXPECT_EQ(request.provisional, expected[i].provisional) << i;
    EXPECT_FALSE(request.announcement || request.carPlay || request.criticalAlert ||
                 request.providesAppNotificationSettings)
        << i;
  }
}

TEST_F(NotificationPermissionTest, ADenialIsCountedOnAndroidOnly) {
  m_center->answerToRequest = AuthorizationStatus::denied;
  EXPECT_EQ(QCoro::waitFor(m_handler.requestNotificationsPermission()).authorizationStatus,
            AuthorizationStatus::denied);
  EXPECT_FALSE(denialCount());

  onAndroid();
  QCoro::waitFor(m_handler.requestNotificationsPermission());
  EXPECT_EQ(denialCount(), 1);
  QCoro::waitFor(m_handler.requestNotificationsPermission());
  EXPECT_EQ(denialCount(), 2);
  m_center->answerToRequest = AuthorizationStatus::authorized;
  QCoro::waitFor(m_handler.requestNotificationsPermission());
  EXPECT_EQ(denialCount(), 2);
}

TEST_F(NotificationPermissionTest, SystemFailuresReachTheCaller) {
  m_center->requestFailure = std::make_exception_ptr(std::runtime_error("prompt failed"));
  EXPECT_THROW(waitForTask(m_handler.requestPermissionOrOpenSettings()), std::runtime_error);
  m_center->status = AuthorizationStatus::denied;
  m_center->openSettingsFailure = std::make_exception_ptr(std::runtime_error("no settings"));
  EXPECT_THROW(waitForTask(m_handler.requestPermissionOrOpenSettings()), std::runtime_error);
  m_center->settingsFailure = std::make_exception_ptr(std::runtime_error("no status"));
  EXPECT_THROW(waitForTask(m_handler.canRequestPermission()), std::runtime_error);
  // Nothing left to fail: the same calls complete.
  EXPECT_NO_THROW(waitForTask(m_handler.requestPermissionOrOpenSettings()));
}

TEST_F(NotificationPermissionTest, TheSkippedDateIsLocalTimeWithoutAZone) {
  const QByteArray previousZone = qgetenv("TZ");
  qputenv("TZ", "Europe/Berlin");
  tzset();
  QCoro::waitFor(m_database->setIosNotificationsPermissionSkipped());
  EXPECT_EQ(m_store->getString(NotificationPermissionDatabase::kSkippedDateKey),
            QString("2025-03-05T15:05:09.123000"));
  qputenv("TZ", previousZone);
  tzset();
}

TEST_F(NotificationPermissionTest, AskingAgainOnIos) {
  m_center->status = AuthorizationStatus::denied;
  const QDateTime now = m_clock->now().toLocalTime();
  const auto skippedBefore = [&](qint64 seconds) {
    return now.addSecs(-seconds).toString("yyyy-MM-ddTHH:mm:ss.zzz") + "000";
  };
  const qint64 day = 24 * 3600;
  struct Case {
    const char* what;
    std::optional<QString> stored;
    AuthorizationStatus status;
    bool expected;
  };
  const Case cases[] = {
      {"never skipped", std::nullopt, AuthorizationStatus::denied, true},
      {"not a date", QString("yesterday"), AuthorizationStatus::denied, true},
      {"30 d 23 h ago", skippedBefore(30 * day + 23 * 3600), AuthorizationStatus::denied, false},
      {"30 d 23 h 59 m 59 s ago", skippedBefore(31 * day - 1), AuthorizationStatus::denied, false},
      {"31 d ago", skippedBefore(31 * day), AuthorizationStatus::denied, true},
      {"31 d ago, provisional", skippedBefore(31 * day), AuthorizationStatus::provisional, true},
      {"31 d ago, never asked", skippedBefore(31 * day), AuthorizationStatus::notDetermined, true},
      {"31 d ago, authorised", skippedBefore(31 * day), AuthorizationStatus::authorized, false},
      {"never skipped, authorised", std::nullopt, AuthorizationStatus::authorized, false},
      {"a short form", now.addDays(-40).toString("yyyy-MM-ddTHH:mm:ss"),
       AuthorizationStatus::denied, true},
      {"in the future", skippedBefore(-day), AuthorizationStatus::denied, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.stored) {
      storeSkippedDate(*c.stored);
    } else {
      QCoro::waitFor(m_store->remove(NotificationPermissionDatabase::kSkippedDateKey));
    }
    m_center->status = c.status;
    EXPECT_EQ(shouldAskAgain(), c.expected);
  }
}

TEST_F(NotificationPermissionTest, ASkipIsOfferedAgainAfterAMonth) {
  QCoro::waitFor(m_database->setIosNotificationsPermissionSkipped());
  EXPECT_FALSE(shouldAskAgain());
  m_clock->advance(std::chrono::hours(24 * 30 + 23));
  EXPECT_FALSE(shouldAskAgain());
  m_clock->advance(std::chrono::hours(1));
  EXPECT_TRUE(shouldAskAgain());
}

TEST_F(NotificationPermissionTest, AStoredValueThatIsNotTextFails) {
  QCoro::waitFor(m_store->setInt(NotificationPermissionDatabase::kSkippedDateKey, 5));
  EXPECT_THROW(waitForTask(m_database->shouldAskForIosNotificationsPermissionAgain()),
               std::runtime_error);
}

TEST_F(NotificationPermissionTest, OffIosNothingIsStoredAndNothingAsked) {
  onAndroid();
  QCoro::waitFor(m_database->setIosNotificationsPermissionSkipped());
  EXPECT_FALSE(m_store->containsKey(NotificationPermissionDatabase::kSkippedDateKey));
  EXPECT_FALSE(shouldAskAgain());

  m_platform->overrideWrappedPlatform(WrappedPlatform::iOS);
  QCoro::waitFor(m_database->incrementAndroidNotificationPermissionDenialCount());
  EXPECT_FALSE(denialCount());
}

}  // namespace
