/*
 * Runs the home screen on a virtual clock with fakes behind the services it reaches.
 * registerServices() fills the service registry, open() puts a HomeScreen into a ScreenFixture as
 * the first route, and advance() moves the time and lets the event loop run what came due. The
 * tests then read counters the fakes raise, or look up widgets by object name. Several factories
 * read fixture members when a service is asked for, so a test sets its sessions, banner or stored
 * order before open(). The clock and the preference store belong to the fixture and outlive a
 * second registration.
 */
#include "quitter/usecase/home/home_screen.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QSet>
#include <QTest>
#include <QTemporaryDir>
#include <map>

#include "common/infrastructure/disk/file_manager.h"
#include "common/infrastructure/http/velmora_api_client.h"
#include "common/infrastructure/permissions/notification_permission_database.h"
#include "common/infrastructure/permissions/notification_permission_handler.h"
#include "common/infrastructure/platform/platform_wrapper.h"
#include "common/l10n/locale.h"
#include "common/widget/app_svg.h"
#include "platform/native_host.h"
#include "platform/no_screenshot.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "platform/share_sheet.h"
#include "quitter/data/current_quitter.h"
#include "quitter/data/quitter.h"
#include "quitter/infrastructure/user_avatar_database.h"
#include "quitter/notifications/home_screen_context.h"
#include "quitter/notifications/notification_image_generator.h"
#include "quitter/notifications/notification_kinds.h"
#include "quitter/notifications/notifications_scheduler.h"
#include "quitter/notifications/payload_json_mapper.h"
#include "quitter/notifications/select_notification_subject.h"
#include "quitter/share/regional_domain_mapper.h"
#include "quitter/usecase/achievements/api/achievement_repository.h"
#include "quitter/usecase/achievements/api/quit_time_achievement.h"
#include "quitter/usecase/ads/api/ads_consent_manager.h"
#include "quitter/usecase/appstore_rating/api/app_store_rating_manager.h"
#include "quitter/usecase/ads/api/interstitial_ads_manager.h"
#include "quitter/usecase/community/api/fetch_last_message_use_case.h"
#include "quitter/usecase/community/api/last_chat_message_database.h"
#include "quitter/usecase/community/api/muted_users_database.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "quitter/usecase/credentials/api/load_private_profile_api_call.h"
#include "quitter/usecase/credentials/api/update_user_use_case.h"
#include "quitter/usecase/health/api/health_improvement_repository.h"
#include "quitter/usecase/home/home_achievement_item.h"
#include "quitter/usecase/home/home_card.h"
#include "quitter/usecase/home/home_clock_background.h"
#include "quitter/usecase/home/home_screen_order_database.h"
#include "quitter/usecase/home/quit_stats_change_notifier.h"
#include "quitter/usecase/live_sessions/api/get_session_streaming_use_case.h"
#include "quitter/usecase/live_sessions/api/get_sessions_use_case.h"
#include "quitter/usecase/live_sessions/api/live_session_banner_change_notifier.h"
#include "quitter/usecase/live_sessions/api/live_sessions_remote_config.h"
#include "quitter/usecase/live_sessions/api/refresh_upcoming_session_status_use_case.h"
#include "quitter/usecase/live_sessions/api/session_streaming_top_bar_factory.h"
#include "quitter/usecase/live_sessions/api/update_live_session_banner_use_case.h"
#include "quitter/usecase/stats/api/quit_stats.h"
#include "testing/common/app_language_test.h"
#include "testing/common/fake_location_info_repository.h"
#include "testing/common/gallery_shot.h"
#include "testing/common/screen_fixture.h"
#include "testing/fake_accounts.h"
#include "testing/fake_backend.h"
#include "testing/fake_local_notification_centre.h"
#include "testing/fake_notification_permission_center.h"
#include "testing/fake_share_sheet.h"
#include "testing/fixed_time_zone_provider.h"
#include "testing/in_memory_secure_store.h"
#include "testing/virtual_clock.h"
#include "testing/wait_for_task.h"

using namespace std::chrono_literals;

namespace {

class NobodyMuted : public MutedUsersDatabase {
 public:
  QStringList mutedUsers() override { return {}; }
  QCoro::Task<> add(QString) override { co_return; }
  QCoro::Task<> remove(QString) override { co_return; }
};

// The count lives with the fixture because the use case is registered as a factory and an instance
// may be short-lived. The pointer must therefore outlast each instance. A QCoro task starts
// running when it is called, so a launch is counted even if nobody awaits it.
class CountingFetchLastMessage : public FetchLastMessageUseCase {
 public:
  explicit CountingFetchLastMessage(int* count) : m_count(count) {}
  QCoro::Task<> launch() override {
    ++*m_count;
    co_return;
  }

 private:
  int* m_count;
};

// The base class gets a null pointer; the override answers from the flag alone and does not touch
// it.
class SwitchedLiveSessions : public LiveSessionsRemoteConfig {
 public:
  explicit SwitchedLiveSessions(bool enabled) : LiveSessionsRemoteConfig(nullptr), m_enabled(enabled) {}
  bool isLiveSessionsEnabled() const override { return m_enabled; }

 private:
  bool m_enabled;
};

class KnownSessions : public GetSessionsUseCase {
 public:
  // Holds its own copy of the list. The fixture's factory passes m_sessions at each request, so a
  // list set after registration is still seen by the next instance, while one already made keeps
  // the old list.
  explicit KnownSessions(std::vector<LiveSession> sessions) : m_sessions(std::move(sessions)) {}
  QCoro::Task<std::vector<LiveSession>> launch() override { co_return m_sessions; }

 private:
  std::vector<LiveSession> m_sessions;
};

class CountingStreaming : public GetSessionStreamingUseCase {
 public:
  explicit CountingStreaming(int* count) : m_count(count) {}
  QCoro::Task<> launch() override {
    ++*m_count;
    co_return;
  }

 private:
  int* m_count;
};

class NoStatusRefresh : public RefreshUpcomingSessionStatusUseCase {
 public:
  QCoro::Task<> launch() override { co_return; }
};

// Each session made here has the id 1, so two of them in one list could be told apart by title and
// date but not by id.
LiveSession homeTestSession(const QString& title, const QDateTime& date) {
  LiveSession session;
  session.id = QStringLiteral("1");
  session.sessionTitle = title;
  session.date = date;
  return session;
}

class ShowingBanner : public UpdateLiveSessionBannerUseCase {
 public:
  explicit ShowingBanner(std::optional<LiveSession> session) : m_session(std::move(session)) {}
  // Both branches write to the notifier, so a launch without a session also takes down a banner
  // that an earlier launch put up. The notifier comes from the registry at launch time and must be
  // registered by then.
  QCoro::Task<> launch() override {
    if (m_session) {
      getIt<LiveSessionBannerChangeNotifier>()->show(*m_session, 30);
    } else {
      getIt<LiveSessionBannerChangeNotifier>()->hide();
    }
    co_return;
  }

 private:
  std::optional<LiveSession> m_session;
};

class CountingConsent : public AdsConsentManager {
 public:
  explicit CountingConsent(int* shown) : m_shown(shown) {}
  // Counts just this path, the form the home asks for by itself; showConsentForm() below leaves
  // the count alone.
  QCoro::Task<> showConsentFormIfRequired(QWidget*) override {
    ++*m_shown;
    co_return;
  }
  QCoro::Task<bool> isConsentFormAvailable() override { co_return false; }
  QCoro::Task<> showConsentForm(QWidget*) override { co_return; }
  ConsentStatus getConsentStatus() const override { return ConsentStatus::unknown; }

 private:
  int* m_shown;
};

// Records the screens the rating prompt was asked over.
class RecordingRatingPrompt : public AppStoreRatingManager {
 public:
  QCoro::Task<> showDialogIfNeeded(QWidget* context) override {
    contexts << context;
    co_return;
  }
  QCoro::Task<> showRateDialog(QWidget*) override { co_return; }
  QCoro::Task<> launchQuickReview() override { co_return; }
  QCoro::Task<bool> openStoreListing() override { co_return true; }
  QString label(const AppLocalizations&) const override { return {}; }
  // Borrowed pointers, kept for comparing addresses. A recorded screen may be gone by the time a
  // test looks, so they must not be dereferenced.
  QList<QWidget*> contexts;
};

// No interstitial is ever due.
class NoInterstitials : public InterstitialAdsManager {
 public:
  bool interstitialShouldBeDisplayed() const override { return false; }
  QCoro::Task<> loadIfEligible() override { co_return; }
  QCoro::Task<> showAdIfPossible() override { co_return; }
};

// The home screen with every service it reaches, on virtual time.
// The achievements feature's answer: by default nothing in its catalogue, so the row shows only
// its closing tile; a test may give it goals reached a whole number of days after quitting.
class DailyAchievements : public AchievementRepository {
 public:
  explicit DailyAchievements(std::shared_ptr<TimeProvider> clock) : m_clock(std::move(clock)) {}
  // Give the days in ascending order: homeAchievements() walks the list once and relies on it, and
  // sortedAchievements() hands it out as it stands. Call it before open() if the home's first row
  // should show the goals.
  void setDays(const std::vector<int>& days) {
    m_achievements.clear();
    for (int day : days) {
      m_achievements.push_back(std::make_shared<QuitTimeAchievement>(std::chrono::days(day)));
    }
  }

  AchievementList achievements() const override { return m_achievements; }
  AchievementList sortedAchievements(const Quitter&, const QuitStats&) const override {
    return m_achievements;
  }
  AchievementList unlockedAchievements(const Quitter& quitter, const QuitStats&) const override {
    AchievementList unlocked;
    for (const auto& achievement : m_achievements) {
      if (remainingAt(*achievement, quitter) <= std::chrono::microseconds::zero()) {
        unlocked.push_back(achievement);
      }
    }
    return unlocked;
  }
  // The last reached one, then the next two.
  AchievementList homeAchievements(const Quitter& quitter, const QuitStats&, bool) const override {
    // A reached goal throws away what was gathered before it, and locked ones are added while
    // fewer than three are held. With goals at 9, 11, 12 and 13 days and ten days gone, 9 restarts
    // the list, 11 and 12 fill it and 13 is left out. With nothing reached the first three locked
    // goals show; with all reached, just the last.
    AchievementList shown;
    for (const auto& achievement : m_achievements) {
      if (remainingAt(*achievement, quitter) <= std::chrono::microseconds::zero()) {
        shown = {achievement};
      } else if (shown.size() < 3) {
        shown.push_back(achievement);
      }
    }
    return shown;
  }
  std::optional<QString> title(const AppLocalizations&, const std::shared_ptr<const Achievement>& a,
                               const Quitter&) const override {
    return a->id();
  }
  QString iconPath(const Achievement&) const override { return {}; }
  // The times are stored first and the signal comes after the loop, so a listener that calls
  // remainingTime() finds the whole list up to date. Goals not in the list keep their earlier
  // times.
  void updateRemainingTimes(const AchievementList& achievements, const Quitter& quitter) override {
    for (const auto& achievement : achievements) {
      m_remaining[achievement->id()] = remainingAt(*achievement, quitter);
    }
    emit remainingTimesChanged();
  }
  std::chrono::microseconds remainingTime(const Achievement& achievement) const override {
    // Answers from the last update, not from the clock. at() throws for an achievement that was
    // never passed to updateRemainingTimes(), so an update has to come first.
    return m_remaining.at(achievement.id());
  }

 private:
  std::chrono::microseconds remainingAt(const Achievement& achievement,
                                        const Quitter& quitter) const {
    // The cast is unchecked and holds because setDays() fills the catalogue with
    // QuitTimeAchievement objects and nothing else. The result is positive while the goal is ahead
    // and zero or negative once reached: an 11-day goal, ten days after quitting, has one day
    // left.
    const auto& goal = static_cast<const QuitTimeAchievement&>(achievement);
    return goal.duration() -
           std::chrono::milliseconds(quitter.quitDate().msecsTo(m_clock->now()));
  }

  std::shared_ptr<TimeProvider> m_clock;
  AchievementList m_achievements;
  std::map<QString, std::chrono::microseconds> m_remaining;
};

// The health feature's answer: an improvement at two days, the next at thirty; each text is its id.
class TwoHealthSteps : public HealthImprovementRepository {
 public:
  std::vector<HealthImprovement> completedHealthImprovements(const QuitStats& stats) const override {
    std::vector<HealthImprovement> completed;
    for (const HealthImprovement& step : m_steps) {
      // Reaching the duration exactly counts as completed, so at 48 hours to the second the first
      // step is already in the list.
      if (stats.timeSinceLastCigarette() >= step.duration) completed.push_back(step);
    }
    return completed;
  }
  std::optional<HealthImprovement> getNextHealthImprovementToUnlock(
      const QuitStats& stats) const override {
    const auto completed = completedHealthImprovements(stats);
    if (completed.size() == m_steps.size()) return std::nullopt;
    // The number of completed steps is also the index of the next one, because the steps ascend in
    // duration. One step completed gives m_steps[1], the thirty-day one; the check above keeps the
    // index in range when both are done.
    return m_steps[completed.size()];
  }
  std::optional<HealthImprovement> getLastUnlockedHealthImprovement(
      const QuitStats& stats) const override {
    const auto completed = completedHealthImprovements(stats);
    if (completed.empty()) return std::nullopt;
    return completed.back();
  }
  QString body(const AppLocalizations&, const HealthImprovement& improvement) const override {
    return improvement.id;
  }

 private:
  // Keep these in ascending duration: the next step is found by counting the completed ones, and
  // the last completed one is taken from the back.
  const std::vector<HealthImprovement> m_steps{{"two_days", 48h}, {"thirty_days", 720h}};
};

class HomeScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { registerServices(true); }
  void TearDown() override {
    // The home goes with the fixture, so the plain pointer is dropped first. The screen is taken
    // down while its services are still registered, then the current quitter, which is not a
    // fixture member, is cleared so the next test does not inherit it. The registry and the
    // language services follow.
    m_home = nullptr;
    m_fixture.reset();
    setCurrentQuitter(std::nullopt);
    ServiceRegistry::instance().reset();
    m_language.reset();
  }

  // SetUp() calls this with live sessions on, and a test may call it again before open() to switch
  // them off. The reset at the start drops the earlier registrations. Objects held as fixture
  // members, such as the clock, the store and the notification centre, are registered again with
  // the state they have.
  void registerServices(bool liveSessions) {
    ServiceRegistry& r = ServiceRegistry::instance();
    r.reset();
    FileManager::initAppDirectories();
    m_language = std::make_unique<AppLanguageServices>();
    r.registerSingleton<TimeZoneProvider>(
        std::make_shared<FixedTimeZoneProvider>(QTimeZone::utc()));
    r.registerSingleton<TimeProvider>(m_clock);
    r.registerSingleton<Scheduler>(m_clock);
    r.registerSingleton<PreferenceStore>(m_store);
    r.registerLazySingleton<SelectNotificationSubject>(
        [] { return std::make_shared<SelectNotificationSubject>(); });
    r.registerSingleton<HomeScreenContext>(m_context);
    // The one kind these tests tap, as the health feature registers it.
    auto kinds = std::make_shared<NotificationKinds>();
    kinds->add({"healthImprovement", [](const Payload& payload) {
                  return "/health/detail?id=" + Payload::queryValue(payload.id);
                }});
    r.registerSingleton<NotificationKinds>(kinds);
    r.registerSingleton<NotificationsScheduler>(std::make_shared<NotificationsScheduler>(
        kinds, m_centre, std::make_shared<NotificationImageGenerator>(), m_context, m_clock));
    r.registerLazySingleton<NoScreenshot>([] { return std::make_shared<NoScreenshot>(); });
    auto platform = std::make_shared<PlatformWrapper>();
    // The same object the fixture holds, so a test can still change the status between SetUp() and
    // open(), as the consent test does. Registering again sets it back to authorized.
    auto permissions = m_permissions;
    // Authorised: the permission screen is not offered again.
    permissions->status = AuthorizationStatus::authorized;
    auto permissionDatabase =
        std::make_shared<NotificationPermissionDatabase>(m_store, platform, permissions, m_clock);
    r.registerSingleton<NotificationPermissionDatabase>(permissionDatabase);
    r.registerSingleton<NotificationPermissionHandler>(
        std::make_shared<NotificationPermissionHandler>(permissions, permissionDatabase));
    r.registerSingleton<LiveSessionsRemoteConfig>(std::make_shared<SwitchedLiveSessions>(liveSessions));
    r.registerLazySingleton<LiveSessionBannerChangeNotifier>(
        [] { return std::make_shared<LiveSessionBannerChangeNotifier>(); });
    r.registerSingleton<SessionStreamingTopBarFactory>(
        std::make_shared<SessionStreamingTopBarFactory>([] { return new QWidget; }));
    // These factories capture the fixture and read its members when the home asks for a service. A
    // test can thus fill m_sessions or m_bannerSession after SetUp(), and the counters keep their
    // values from one instance to the next.
    r.registerFactory<GetSessionsUseCase>(
        [this] { return std::make_shared<KnownSessions>(m_sessions); });
    r.registerFactory<GetSessionStreamingUseCase>(
        [this] { return std::make_shared<CountingStreaming>(&m_streamingRefreshes); });
    r.registerFactory<RefreshUpcomingSessionStatusUseCase>(
        [] { return std::make_shared<NoStatusRefresh>(); });
    r.registerFactory<UpdateLiveSessionBannerUseCase>(
        [this] { return std::make_shared<ShowingBanner>(m_bannerSession); });
    r.registerSingleton<LastChatMessageDatabase>(
        std::make_shared<LastChatMessageDatabase>(m_store, std::make_shared<NobodyMuted>()));
    r.registerFactory<FetchLastMessageUseCase>(
        [this] { return std::make_shared<CountingFetchLastMessage>(&m_lastMessageFetches); });
    r.registerLazySingleton<InterstitialAdsManager>([] { return std::make_shared<NoInterstitials>(); });
    r.registerFactory<AdsConsentManager>(
        [this] { return std::make_shared<CountingConsent>(&m_consentForms); });
    r.registerSingleton<AppStoreRatingManager>(m_ratingPrompt);
    r.registerSingleton<HomeScreenOrderDatabase>(std::make_shared<HomeScreenOrderDatabase>(m_store));
    r.registerSingleton<AchievementRepository>(m_achievements);
    r.registerSingleton<HealthImprovementRepository>(std::make_shared<TwoHealthSteps>());
    r.registerSingleton<ShareSheet>(m_shareSheet);
    r.registerSingleton<UserAvatarDatabase>(std::make_shared<UserAvatarDatabase>(
        m_store, m_clock, [] { return std::optional<QString>(); },
        [](const QString& file) { return file; }));
    FakeLocationInfoRepository::registerUseCase(m_location);
    // Signed out unless a test signs in; every profile reload the home starts is counted.
    r.registerSingleton<CredentialsDatabase>(
        std::make_shared<CredentialsDatabase>(m_store, std::make_shared<InMemorySecureStore>()));
    r.registerAlias<SessionProvider, CredentialsDatabase>();
    // The count goes up when the use case is requested, whether or not it is launched afterwards.
    // The API client is looked up here and not at registration, because this fixture registers
    // none: a test that signs in has to register one before the home asks for the reload.
    r.registerFactory<UpdateUserUseCase>([this] {
      ++m_profileReloads;
      return std::make_shared<UpdateUserUseCase>(
          std::make_shared<LoadPrivateProfileApiCall>(getIt<VelmoraApiClient>()),
          getIt<CredentialsDatabase>(), getIt<UserAvatarDatabase>());
    });
    // Ten days smoke-free is the starting point the tests count from: the achievement goals of 9
    // and 11 days lie on either side of it, and the shared text reads 200 cigarettes.
    setCurrentQuitter(Quitter(m_clock->now().addDays(-10), 20, 20, 5.0, std::nullopt));
  }

  // The home as the app's first route.
  HomeScreen* open(const QString& language = "en", bool dark = false, QSize size = {390, 844}) {
    // Calling this again in one test replaces the window and the home but leaves the services,
    // their counters and the virtual time as they are. The language, brightness and size apply to
    // the new fixture.
    m_fixture = std::make_unique<ScreenFixture>(language, dark, size);
    m_home = new HomeScreen;
    m_fixture->navigator->pushAndRemoveAll(std::make_unique<Route>(m_home, RouteSettings{"/", {}}));
    // Lets the first frame be drawn before the tests look. Virtual time stands still here, so work
    // the home puts on the clock, even with the shortest delay, waits for advance().
    ScreenFixture::settle();
    return m_home;
  }
  // Moves virtual time on and lets the event loop run what became due.
  void advance(std::chrono::milliseconds by) {
    m_clock->advance(by);
    ScreenFixture::settle();
  }
  template <class T = QWidget>
  T* find(const QString& name) const {
    return m_fixture->find<T>(name);
  }

  // 12:00:00.000 UTC: a second that is a multiple of 5.
  std::shared_ptr<VirtualClock> m_clock = std::make_shared<VirtualClock>();
  // Takes m_clock in its initialiser, so it must stay declared after it.
  std::shared_ptr<DailyAchievements> m_achievements = std::make_shared<DailyAchievements>(m_clock);
  std::shared_ptr<FakeNotificationPermissionCenter> m_permissions =
      std::make_shared<FakeNotificationPermissionCenter>();
  int m_consentForms = 0;
  std::shared_ptr<RecordingRatingPrompt> m_ratingPrompt = std::make_shared<RecordingRatingPrompt>();
  // Must stay above m_store, which opens a file inside it. Members are destroyed in reverse order,
  // so the fixture's hold on the store ends before the directory is deleted.
  QTemporaryDir m_dir;
  std::shared_ptr<PreferenceStore> m_store =
      std::make_shared<PreferenceStore>(m_dir.filePath("p.sqlite"));
  std::shared_ptr<HomeScreenContext> m_context = std::make_shared<HomeScreenContext>();
  std::shared_ptr<FakeLocalNotificationCentre> m_centre = std::make_shared<FakeLocalNotificationCentre>();
  std::shared_ptr<FakeShareSheet> m_shareSheet = std::make_shared<FakeShareSheet>();
  std::shared_ptr<FakeLocationInfoRepository> m_location =
      std::make_shared<FakeLocationInfoRepository>();
  std::vector<LiveSession> m_sessions;
  std::optional<LiveSession> m_bannerSession;
  int m_lastMessageFetches = 0;
  int m_profileReloads = 0;
  int m_streamingRefreshes = 0;
  std::unique_ptr<AppLanguageServices> m_language;
  std::unique_ptr<ScreenFixture> m_fixture;
  // Not owned; it is valid while the current m_fixture shows the home, and it changes with each
  // open().
  HomeScreen* m_home = nullptr;
};

TEST_F(HomeScreenTest, TheLastChatMessageIsFetchedOnSecondsThatAreMultiplesOfFive) {
  m_clock->setNow(m_clock->now().addMSecs(400));  // 12:00:00.4 rounds to 12:00:00
  open();
  const int atStart = m_lastMessageFetches;
  EXPECT_EQ(atStart, 1) << "once at start";
  // Ticks at .4 of seconds 1..4 round down: no fetch.
  advance(4s);
  EXPECT_EQ(m_lastMessageFetches, atStart);
  // 12:00:05.4 rounds to second 5.
  advance(1s);
  EXPECT_EQ(m_lastMessageFetches, atStart + 1);
  // The ticks at 6.4 to 9.4 seconds round to 6 to 9, none a multiple of five. The one at 10.4
  // rounds to 10 and fetches again.
  advance(4s);
  EXPECT_EQ(m_lastMessageFetches, atStart + 1);
  advance(1s);
  EXPECT_EQ(m_lastMessageFetches, atStart + 2);
}

TEST_F(HomeScreenTest, HalfASecondRoundsAwayFromZero) {
  // Rounding halves to the even number would turn 4.5 into 4 and fetch nothing, so this start
  // tells the two roundings apart. The count is compared with its value after opening, which
  // leaves the fetch at start out of it.
  m_clock->setNow(m_clock->now().addMSecs(3500));  // ticks at x.5: second 4.5 rounds to 5
  open();
  const int atStart = m_lastMessageFetches;
  advance(1s);
  EXPECT_EQ(m_lastMessageFetches, atStart + 1);
}

TEST_F(HomeScreenTest, NothingIsFetchedBeforeTheHomesFirstFrame) {
  m_sessions = {homeTestSession("Breathing together", m_clock->now().addSecs(3600))};
  m_fixture = std::make_unique<ScreenFixture>();
  // Built in the window but not drawn yet, as under a screen opened over it at start.
  m_home = new HomeScreen(m_fixture->navigator);
  // Enough virtual time for work started in the constructor to show itself in the counter or in
  // the row's session, had it not waited for the first frame.
  advance(1s);
  EXPECT_EQ(m_lastMessageFetches, 0);
  EXPECT_FALSE(m_home->homeRowSession().has_value()) << "no live sessions asked for";
  m_fixture->navigator->pushAndRemoveAll(std::make_unique<Route>(m_home, RouteSettings{"/", {}}));
  ScreenFixture::settle();
  EXPECT_EQ(m_lastMessageFetches, 1);
  EXPECT_TRUE(m_home->homeRowSession().has_value());
}

TEST_F(HomeScreenTest, BackgroundStopsBothTimersAndResumeUpdatesAtOnce) {
  HomeScreen* home = open();
  ASSERT_TRUE(home->secondTimerActive());
  ASSERT_TRUE(home->liveSessionTimerActive());
  // The state is passed in directly, so the test does not depend on the window system really
  // hiding the window.
  home->didChangeAppLifecycleState(Qt::ApplicationHidden);
  EXPECT_FALSE(home->secondTimerActive());
  EXPECT_FALSE(home->liveSessionTimerActive());
  const QDateTime shownAt = home->stats()->quitStats().now();
  advance(30s);
  EXPECT_EQ(home->stats()->quitStats().now(), shownAt) << "nothing ticks in the background";
  // No time passes between this call and the check, so the new value can come only from the resume
  // itself.
  home->didChangeAppLifecycleState(Qt::ApplicationActive);
  EXPECT_EQ(home->stats()->quitStats().now(), m_clock->now()) << "updated before the first tick";
  EXPECT_TRUE(home->secondTimerActive());
  EXPECT_TRUE(home->liveSessionTimerActive());
}

TEST_F(HomeScreenTest, TheClockRunsOnTheOneSecondTimer) {
  HomeScreen* home = open();
  const double before = find<HomeClockBackground>("home_clock_background")->currentHandAngle();
  advance(1s);
  EXPECT_EQ(home->stats()->quitStats().now(), m_clock->now());
  EXPECT_GT(find<HomeClockBackground>("home_clock_background")->currentHandAngle(), before);
}

TEST_F(HomeScreenTest, NewQuitDataShowAtOnceWithoutWaitingForTheTick) {
  HomeScreen* home = open();
  const QString daysBefore = find<QLabel>("overall_value_calendar")->text();
  const Quitter changed(m_clock->now().addDays(-3), 20, 40, 6.0, std::nullopt);
  // No advance() follows: the statistics and the label must change within this call. The label
  // goes from ten days to three.
  setCurrentQuitter(changed);
  EXPECT_EQ(home->stats()->quitter(), changed);
  EXPECT_EQ(home->stats()->quitStats().now(), m_clock->now());
  EXPECT_EQ(find<QLabel>("overall_value_calendar")->text(), "3") << "was " << daysBefore.toStdString();
}

TEST_F(HomeScreenTest, LiveSessionsSwitchedOffMeanNoTimerNoCardNoBannerNoRefresh) {
  registerServices(false);
  // Both a session and a banner are on offer, so their absence from the screen is due to the
  // switch and not to a lack of data. The saved order names liveSessions as well, for the same
  // reason.
  m_sessions = {homeTestSession("Breathing together", m_clock->now().addSecs(3600))};
  m_bannerSession = m_sessions.front();
  waitForTask(getIt<HomeScreenOrderDatabase>()->save(HomeScreenOrderDatabase::getDefaultOrder()));
  HomeScreen* home = open();
  // With live sessions on, refreshes come at 1 and 11 seconds after start, as the next test shows;
  // eleven seconds cover both.
  advance(11s);
  EXPECT_FALSE(home->liveSessionTimerActive());
  EXPECT_EQ(find("home_card_liveSessions"), nullptr);
  EXPECT_EQ(find("home_live_session_banner"), nullptr);
  EXPECT_EQ(m_streamingRefreshes, 0);
  EXPECT_NE(find("home_card_community"), nullptr) << "the other cards are there";
}

TEST_F(HomeScreenTest, LiveSessionsOnShowTheCardTheBannerAndRefreshEveryTenSeconds) {
  m_sessions = {homeTestSession("Breathing together", m_clock->now().addSecs(3600))};
  m_bannerSession = m_sessions.front();
  HomeScreen* home = open();
  auto* card = find<HomeCard>("home_card_liveSessions");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->secondLine().isEmpty(), false);
  advance(1s);
  EXPECT_EQ(m_streamingRefreshes, 1) << "one second after start";
  EXPECT_TRUE(find("home_live_session_banner")->isVisible());
  // The first refresh came at one second and the interval is ten, so this lands exactly on the
  // second one at eleven.
  advance(10s);
  EXPECT_EQ(m_streamingRefreshes, 2);
  EXPECT_TRUE(home->liveSessionTimerActive());
}

TEST_F(HomeScreenTest, TheAchievementsRowKeepsItsTilesAsTheyUnlockOnScreenOverDays) {
  // The quitter starts at day 10, so the 9-day goal is already reached and the rest are ahead. The
  // loop runs six days, to day 16, which leaves 17 and 18 locked and gives nextUnlock() something
  // to find on each turn.
  m_achievements->setDays({9, 11, 12, 13, 14, 15, 16, 17, 18});
  open();
  const auto achievements = getIt<AchievementRepository>();
  // How long until the next achievement unlocks: the first locked tile of the row.
  auto nextUnlock = [&] {
    std::chrono::microseconds next = std::chrono::microseconds::max();
    // The test makes no update itself: these times are the ones the home stored on its last pass
    // over the achievements, and a goal the home had left out would make remainingTime() throw.
    for (const auto& achievement : achievements->achievements()) {
      const auto remaining = achievements->remainingTime(*achievement);
      if (remaining.count() > 0) next = std::min(next, remaining);
    }
    return next;
  };
  const QDateTime end = m_clock->now().addDays(6);
  QSet<QString> firstLockedSeen;
  while (m_clock->now() < end) {
    // Straight to two seconds before the unlock (the machine asleep meanwhile), then the
    // one-second ticks across it, with the home on screen and nobody touching it.
    const auto next = nextUnlock();
    ASSERT_NE(next, std::chrono::microseconds::max()) << "an achievement is still to come";
    // For the first unlock, one day away, the jump is 24 hours less two seconds. The four seconds
    // that follow end two seconds after the unlock, so the next jump is measured from there. A
    // jump of zero or less is skipped, and the ticks alone carry the time across.
    const auto jump = std::chrono::duration_cast<std::chrono::milliseconds>(next) - 2s;
    if (jump > 0s) m_clock->sleep(jump);
    advance(4s);
    auto* row = find("home_achievements_row");
    ASSERT_NE(row, nullptr);
    const QList<HomeAchievementItem*> tiles = row->findChildren<HomeAchievementItem*>();
    ASSERT_FALSE(tiles.isEmpty()) << m_clock->now().toString(Qt::ISODate).toStdString();
    int tallest = 0;
    // Direct children take in the closing tile too, which is not a HomeAchievementItem, and leave
    // out the widgets inside each tile.
    for (QWidget* tile : row->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      EXPECT_TRUE(tile->isVisible()) << tile->objectName().toStdString();
      tallest = std::max(tallest, tile->sizeHint().height());
    }
    // A QScrollArea puts its widget inside a viewport, so the area itself is two parents up from
    // the row. A change of that nesting makes the cast give null and the test stop at the next
    // line.
    auto* scroll = qobject_cast<QScrollArea*>(row->parentWidget()->parentWidget());
    ASSERT_NE(scroll, nullptr);
    ASSERT_GE(scroll->height(), tallest)
        << "the row keeps the height of its tiles at " << m_clock->now().toString(Qt::ISODate).toStdString();
    for (HomeAchievementItem* tile : tiles) {
      if (tile->isFirstLocked()) firstLockedSeen.insert(tile->achievement()->id());
    }
  }
  // Each unlock moves the first locked place on by one goal, from 12 after the first to 17 after
  // the sixth. Fewer than three different ids would mean the row had stood still while time went
  // on.
  EXPECT_GE(firstLockedSeen.size(), 3) << "the row was rebuilt on screen several times";
}

TEST_F(HomeScreenTest, CardsFollowTheStoredOrder) {
  // Written before open(), since the order database answers from memory once it has loaded. The
  // four items missing here are put first, course ahead of health, achievements and liveSessions.
  waitForTask(m_store->setString(HomeScreenOrderDatabase::kKey, R"(["cravings","community"])"));
  open();
  std::vector<QString> shown;
  // Reads the order of the parent's child list, not positions on screen. isVisibleTo() asks
  // whether a card would show if its parent did, which filters out cards that are kept but hidden.
  for (QWidget* w : find("home_card_cravings")->parentWidget()->findChildren<QWidget*>(
           QString(), Qt::FindDirectChildrenOnly)) {
    if (w->objectName().startsWith("home_card_") && w->isVisibleTo(w->parentWidget())) {
      shown.push_back(w->objectName());
    }
  }
  // No live-session card without a session to show.
  EXPECT_EQ(shown, (std::vector<QString>{"home_card_course", "home_card_health",
                                         "home_card_achievements", "home_card_cravings",
                                         "home_card_community"}));
}

TEST_F(HomeScreenTest, TheCommunityCardShowsTheHeldMessageElseTheInvitation) {
  open();
  auto* card = find<HomeCard>("home_card_community");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->firstLine(), m_fixture->texts->community_user_invitationtochat());
  // The card found above is read again after the save, so the message has to reach the existing
  // widget, without a tick and without reopening the screen.
  waitForTask(getIt<LastChatMessageDatabase>()->save(LastChatMessage{"ana", "Day 3 and going"}));
  EXPECT_EQ(card->firstLine(), "ana");
  EXPECT_EQ(card->secondLine(), "Day 3 and going");
}

TEST_F(HomeScreenTest, TheHealthCardShowsTheLastReachedImprovementElseTheNextOne) {
  // Two seconds short of the 48-hour step. Three seconds later it is one second past, so the step
  // turns from next to last reached and the text stays the same; the completed mark is what tells
  // the two states apart.
  setCurrentQuitter(Quitter(m_clock->now().addSecs(-(48 * 3600 - 2)), 20, 20, 5.0, std::nullopt));
  open();
  auto* card = find<HomeCard>("home_card_health");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->firstLine(), "two_days") << "the next one, not yet reached";
  EXPECT_EQ(find("home_health_completed"), nullptr);
  advance(3s);
  EXPECT_EQ(card->firstLine(), "two_days");
  EXPECT_NE(find("home_health_completed"), nullptr) << "reached while the home is open";
}

TEST_F(HomeScreenTest, ATappedNotificationOpensItsScreenOverTheHome) {
  open();
  // The payload travels as JSON, as a tapped notification delivers it. The registered kind turns
  // the id 7 into the health detail route, and the list is opened below it, so going back from the
  // detail does not lead straight home.
  getIt<SelectNotificationSubject>()->add(
      PayloadJsonMapper::toJson(Payload{"healthImprovement", "7", {}, {}}));
  ScreenFixture::settle();
  ASSERT_EQ(m_fixture->navigator->routeCount(), 3) << "home, health list, detail";
  EXPECT_EQ(m_fixture->navigator->routes().first()->page(), m_home);
}

TEST_F(HomeScreenTest, TheConsentFormFollowsThePermissionPromptUnlessTheHomeIsGone) {
  // Overrides the authorized status set at registration and must come before open(), because the
  // home decides on the prompt shortly after it starts.
  m_permissions->status = AuthorizationStatus::notDetermined;
  open();
  advance(1ms);
  ASSERT_EQ(m_fixture->navigator->routeCount(), 2) << "the permission prompt over the home";
  m_fixture->navigator->pop(std::nullopt);
  ScreenFixture::settle();
  advance(500ms);
  EXPECT_EQ(m_consentForms, 1);

  // The app closes while the prompt is open: the home goes first, nothing more is asked.
  open();
  advance(1ms);
  ASSERT_EQ(m_fixture->navigator->routeCount(), 2);
  // Removes the prompt and the home below it in one step. The second of virtual time afterwards is
  // twice the wait that led to the consent form above, so a form still on its way would be
  // counted.
  m_fixture->navigator->pushAndRemoveAll(std::make_unique<Route>(new QWidget, RouteSettings{}));
  ScreenFixture::settle();
  advance(1s);
  EXPECT_EQ(m_consentForms, 1);
}

TEST_F(HomeScreenTest, TheRatingPromptIsAskedOverTheHomeHalfASecondAfterItStarts) {
  open();
  advance(499ms);
  EXPECT_TRUE(m_ratingPrompt->contexts.isEmpty());
  advance(1ms);
  // Comparing the whole list also shows that the prompt was asked once, and over this home.
  EXPECT_EQ(m_ratingPrompt->contexts, QList<QWidget*>{m_home});
}

TEST_F(HomeScreenTest, ASignedInAccountsProfileIsReloadedAfterTheFirstFrame) {
  FakeBackend backend;
  FakeAccounts accounts(backend, std::nullopt);
  FakeAccounts::Account account;
  account.nick = "otter";
  const qint64 id = accounts.addAccount(account).id;
  const FakeBackend::Session session = backend.addSession();
  // The session above is a copy, so the account is attached to the backend's own entry. Without it
  // the token would not lead to the account whose profile is expected.
  backend.sessions().last().userId = id;
  VelmoraApiClient::Settings settings = VelmoraApiClient::Settings::fromEnvironment();
  settings.baseAddress = backend.baseAddress();
  // Must be registered before the home asks for the reload, because the use case factory looks the
  // client up at that moment.
  ServiceRegistry::instance().registerSingleton<VelmoraApiClient>(
      std::make_shared<VelmoraApiClient>(settings));
  // Signed in under the nick the account had when this device last saw it.
  const auto credentials = getIt<CredentialsDatabase>();
  // The stored nick differs from the account's, so seeing otter later proves that the profile came
  // from the backend and was taken over into the session.
  waitForTask(credentials->saveCredentials(Credentials(id, QString("lynx"), true, std::nullopt,
                                                       std::nullopt, session.accessToken,
                                                       session.refreshToken)));
  open();
  EXPECT_EQ(m_profileReloads, 0) << "not before the first frame";
  advance(1ms);
  EXPECT_EQ(m_profileReloads, 1);
  // The reply arrives through the event loop in real time, which the virtual clock does not drive,
  // hence the wait here in place of advance().
  ASSERT_TRUE(QTest::qWaitFor([&] { return credentials->credentials()->nick() == "otter"; }))
      << "the session takes the account's profile";
  EXPECT_EQ(backend.requestsTo("users/loadPrivateProfile").size(), 1);
}

TEST_F(HomeScreenTest, NoProfileIsReloadedWhileSignedOut) {
  open();
  // A signed-in home asks for the reload within a millisecond, so three seconds leave ample room.
  // The counter rises on request, so zero means the use case was not even fetched.
  advance(3s);
  EXPECT_EQ(m_profileReloads, 0);
}

TEST_F(HomeScreenTest, TheScheduleIsRebuiltTwoSecondsAfterStart) {
  open();
  EXPECT_EQ(m_context->get(), m_home);
  // The pass waits its own gap before it clears what is pending.
  advance(2s + NotificationsScheduler::kGap - 100ms);
  EXPECT_TRUE(m_centre->calls.isEmpty());
  advance(200ms);
  EXPECT_FALSE(m_centre->calls.isEmpty()) << "the pass clears the pending notifications";
}

TEST_F(HomeScreenTest, EveryCardFitsTheWidthAndFollowsTheReadingDirection) {
  for (const char* language : {"en", "ar"}) {
    for (bool dark : {false, true}) {
      // Tall enough to show every card at once.
      open(language, dark, QSize(390, 1900));
      checkGalleryShot(*m_fixture,
                       {"home_overall_card", "home_card_community", "home_card_achievements",
                        "home_card_health", "home_card_course", "home_card_cravings",
                        "home_edit_order", "home_clock_value", "home_clock_label"},
                       "home", language, dark);
      auto* card = find("home_card_course");
      ASSERT_NE(card, nullptr);
      auto* title = card->findChild<QWidget*>("home_card_title");
      auto* picture = card->findChild<AppSvg*>();
      ASSERT_NE(picture, nullptr);
      // Both positions are taken in the card's own coordinates. The comparison must be true for
      // Arabic, where the line starts on the right and the picture lies beyond the title, and
      // false for English, where it lies to the left.
      EXPECT_EQ(picture->mapTo(card, QPoint(0, 0)).x() > title->mapTo(card, QPoint(0, 0)).x(),
                QString(language) == "ar")
          << language << ": the picture stands at the start of the line";
    }
  }
}

TEST_F(HomeScreenTest, SharingHandsA1000SquarePictureAndTheStatisticsText) {
  NativeHost::instance().setMethodCallHandler(
      "storage_info", [](const QString&, const QVariant&) -> QCoro::Task<QVariant> {
        // The cast on the first factor makes the whole product 64-bit: 5 GiB is 5368709120 bytes,
        // more than a 32-bit int can hold.
        co_return QVariant::fromValue<qint64>(qint64(5) * 1024 * 1024 * 1024);
      });
  // The last network location was Austrian: the text names the Austrian site.
  m_location->cachedCountry = "AT";
  HomeScreen* home = open();
  waitForTask(home->onShareProgress());
  // Goes on turning the event loop after the task is done, for a share that is handed over later.
  // It stops at the first share or after 500 turns, and the assertion below reports when none
  // came.
  for (int turn = 0; turn < 500 && m_shareSheet->shares.isEmpty(); ++turn) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
  }
  ASSERT_EQ(m_shareSheet->shares.size(), 1);
  const FakeShareSheet::Share& share = m_shareSheet->shares.first();
  ASSERT_EQ(share.files.size(), 1);
  EXPECT_EQ(QImage(share.files.first()).size(), QSize(1000, 1000));
  // Keeps a copy of the picture for viewing when the variable names a folder. The result of the
  // copy is ignored and does not affect the test.
  if (const QString folder = qEnvironmentVariable("VELMORA_SCREENSHOTS"); !folder.isEmpty()) {
    QFile::copy(share.files.first(), folder + "/home_shared_progress.png");
  }
  ASSERT_TRUE(share.text.has_value());
  // Ten days since quitting at 20 a day.
  EXPECT_TRUE(share.text->contains("200 cigarettes avoided")) << share.text->toStdString();
  EXPECT_TRUE(share.text->contains(
      RegionalDomainMapper::mapToWebsiteUrl(Locale{"en", {}, {}}, QString("AT"))))
      << share.text->toStdString();
  // NativeHost is reached through its own instance and is not part of the registry that TearDown()
  // resets, so the handler is replaced by an empty one here and later tests do not get this disk
  // size.
  NativeHost::instance().setMethodCallHandler("storage_info", {});
}

TEST_F(HomeScreenTest, AFullDiskSharesNothing) {
  NativeHost::instance().setMethodCallHandler(
      "storage_info", [](const QString&, const QVariant&) -> QCoro::Task<QVariant> {
        // 10 MiB, which is 10485760 bytes, is too little for the home to go on with sharing, in
        // contrast to the 5 GiB of the test above.
        co_return QVariant::fromValue<qint64>(10 * 1024 * 1024);
      });
  HomeScreen* home = open();
  waitForTask(home->onShareProgress());
  // The task ends normally when sharing is refused, so the wait does not hang. Settling afterwards
  // gives a late share the chance to show up before the list is checked.
  ScreenFixture::settle();
  EXPECT_TRUE(m_shareSheet->shares.isEmpty());
  NativeHost::instance().setMethodCallHandler("storage_info", {});
}

}  // namespace
