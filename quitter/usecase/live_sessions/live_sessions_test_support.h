#pragma once

#include <QDir>
#include <QJsonDocument>
#include <memory>
#include <ostream>

#include "common/infrastructure/http/velmora_api_client.h"
#include "platform/app_paths.h"
#include "platform/preference_store.h"
#include "platform/scheduler.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "platform/time_zone_provider.h"
#include "quitter/usecase/live_sessions/api/live_session.h"
#include "quitter/usecase/live_sessions/data/live_session_api_mapper.h"
#include "quitter/usecase/live_sessions/setup_live_sessions.h"
#include "quitter/widgets/user_language_provider.h"
#include "testing/common/app_language_test.h"
#include "testing/common/backend_test.h"
#include "testing/fake_local_notification_centre.h"
#include "testing/fixed_time_zone_provider.h"
#include "testing/virtual_clock.h"

// Sessions by id in test messages.
inline void PrintTo(const LiveSession& session, std::ostream* out) {
  *out << "session " << session.id.toStdString();
}

// The user's language as a test sets it.
class FixedUserLanguage : public UserLanguageProvider {
 public:
  // The language is fixed for the object's life; a test that changes the fixture's language
  // affects only the providers created afterwards.
  explicit FixedUserLanguage(QString language) : m_language(std::move(language)) {}
  QString language() const override { return m_language; }

 private:
  QString m_language;
};

// A session with every text filled in, starting at `date`.
inline LiveSession liveSessionAt(const QString& id, const QDateTime& date,
                                 const QString& language = QStringLiteral("en"),
                                 std::optional<int> type = std::nullopt,
                                 LiveSessionStatus status = LiveSessionStatus::upcoming) {
  // The video, title and description are derived from the id, so sessions with different ids never
  // compare as the same by accident, and a wrong one is easy to spot in a failure.
  LiveSession session;
  session.id = id;
  session.sessionType = type;
  session.date = date;
  session.youtubeVideoId = "video_" + id;
  session.status = status;
  session.language = language;
  session.expertName = QStringLiteral("Tarvel");
  session.expertSurname = QStringLiteral("Ondramo");
  session.expertAvatarUrl = QStringLiteral("https://static.velmora.example/experts/tarvel.jpg");
  session.expertJobTitle = QStringLiteral("Psychologist");
  session.expertBio = QStringLiteral("Helps people quit.");
  session.sessionPrefix = QStringLiteral("Q&A");
  session.sessionTitle = "Session " + id;
  session.sessionDescription = "What session " + id + " is about.";
  return session;
}

// The live sessions' services against a FakeBackend, on a virtual clock, with the user's
// language English and the device's zone UTC unless a test says otherwise.
class LiveSessionsBackendTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    ServiceRegistry& registry = ServiceRegistry::instance();
    registry.registerSingleton<VelmoraApiClient>(std::make_shared<VelmoraApiClient>(settings()));
    registry.registerSingleton<PreferenceStore>(store);
    registry.registerSingleton<TimeProvider>(clock);
    // One object is both time source and scheduler, so the time the services read and the time
    // their scheduled work waits for cannot drift apart.
    registry.registerSingleton<Scheduler>(clock);
    registry.registerSingleton<LocalNotificationCentre>(centre);
    // The lambda reads the member when it runs, so a test may still change the zone after SetUp().
    registry.registerFactory<TimeZoneProvider>(
        [this] { return std::make_shared<FixedTimeZoneProvider>(zone); });
    registry.registerFactory<UserLanguageProvider>(
        [this] { return std::make_shared<FixedUserLanguage>(language); });
    appLanguage = std::make_unique<AppLanguageServices>();
    // Comes after the fixture's own registrations and before the feature's setup, the point where
    // a test can still replace a platform service.
    registerBeforeSetUp(registry);
    setupLiveSessions();
    centre->clock = clock;
  }

  // What a test puts in place of the platform's services.
  virtual void registerBeforeSetUp(ServiceRegistry&) {}

  // Uses the feature's own mapper to write the JSON, so tests describe sessions as objects and the
  // back end holds them in API form. Each call replaces the list served before.
  void serve(const std::vector<LiveSession>& sessions) {
    backend.liveSessions =
        QJsonDocument::fromJson(LiveSessionApiMapper().toApiList(sessions).toUtf8()).array();
  }

  // Initialised when the fixture is constructed, ahead of SetUp(), so the home path is read at
  // that point.
  std::shared_ptr<PreferenceStore> store =
      std::make_shared<PreferenceStore>(QDir(AppPaths::home()).filePath("preferences.sqlite"));
  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
  std::shared_ptr<FakeLocalNotificationCentre> centre =
      std::make_shared<FakeLocalNotificationCentre>();
  QTimeZone zone = QTimeZone::utc();
  QString language = QStringLiteral("en");
  std::unique_ptr<AppLanguageServices> appLanguage;
};
