#include "quitter/submain.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QJsonObject>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>
#include <map>
#include <stdexcept>

#include "common/infrastructure/http/offline_exception.h"
#include "common/infrastructure/http/session_provider.h"
#include "common/infrastructure/http/velmora_api_client.h"
#include "common/navigation/navigator.h"
#include "common/navigation/route.h"
#include "common/theme/app_ui_preferences_provider.h"
#include "common/widget/scaffold/scaffold_services.h"
#include "platform/app_paths.h"
#include "platform/app_group_store.h"
#include "platform/crash_reporter.h"
#include "platform/detached_task.h"
#include "platform/local_push_messaging.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "platform/social_sign_ins.h"
#include "platform/time_provider.h"
#include "quitter/data/current_quitter.h"
#include "quitter/data/quitter.h"
#include "quitter/data/quitter_database.h"
#include "quitter/feature_registrations.h"
#include "quitter/init_app_data.h"
#include "quitter/notifications/payload_json_mapper.h"
#include "quitter/notifications/select_notification_subject.h"
#include "quitter/remote_config/firebase_remote_config_wrapper.h"
#include "quitter/running_app_test_support.h"
#include "quitter/router/placeholder_screen.h"
#include "quitter/setup_dependencies.h"
#include "quitter/start_up_trace.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "quitter/velmora_app.h"
#include "testing/fake_analytics.h"
#include "testing/fake_backend.h"
#include "testing/fake_crash_reporter.h"
#include "testing/qt_printers.h"
#include "testing/virtual_clock.h"
#include "testing/wait_for_task.h"

using namespace std::chrono_literals;

namespace {

// A registration's step as the trace notes it: marked while its feature is still to come.
QString tracedStartUpStep(const QString& step, bool built) {
  return built ? step : step + " (waiting for feature)";
}

// The registrations' steps of one kind, in registry order, as the trace notes them.
QStringList registeredStartUpSteps(const QString& prefix,
                            std::vector<StartUpStep> FeatureRegistration::*steps) {
  QStringList traces;
  for (const FeatureRegistration& feature : featureRegistrations()) {
    for (const StartUpStep& step : feature.*steps) {
      traces.append(tracedStartUpStep(prefix + step.name, bool(step.run)));
    }
  }
  return traces;
}

class SubmainTest : public RunningAppTest {
 protected:
  const QStringList& steps() const { return StartUpTrace::instance().steps(); }
  qsizetype indexOf(const QString& step) const { return steps().indexOf(step); }

  void expectInOrder(const QStringList& expected) const {
    qsizetype previous = -1;
    for (const QString& step : expected) {
      const qsizetype at = indexOf(step);
      ASSERT_GE(at, 0) << step.toStdString() << "\n" << steps().join('\n').toStdString();
      EXPECT_GT(at, previous) << step.toStdString() << "\n" << steps().join('\n').toStdString();
      previous = at;
    }
  }
};

TEST_F(SubmainTest, FirstLaunchRunsInOrderAndOpensTheWelcomeScreen) {
  storeQuitData(std::nullopt);
  m_app = waitForTask(submain(m_clock));
  // The shell's steps, with the features' steps of each kind in registry order at their turn.
  expectInOrder(QStringList{"ui binding", "error handlers", "registry",
                            "start preload home pictures", "start app data", "app directories",
                            "load QuitterDatabase", "load UserAvatarDatabase", "load AppRunTracker",
                            "load AppUiPreferencesProvider", "load AppAvailabilityDatabase"} +
                registeredStartUpSteps("load ", &FeatureRegistration::startUpLoads) +
                registeredStartUpSteps("start ", &FeatureRegistration::startUpChores) +
                QStringList{"start CrashlyticsKeysInitializer", "app data loaded"} +
                registeredStartUpSteps("preload ", &FeatureRegistration::firstRunPreloads) +
                registeredStartUpSteps("start ", &FeatureRegistration::serviceStarts) +
                QStringList{"system ui", "schedule deferred jobs", "run app: welcome"});
  // The loads run while the time zone and the notifications are set up.
  expectInOrder({"load AppAvailabilityDatabase", "local time zone", "app data loaded"});
  EXPECT_EQ(firstScreen(), "WelcomeScreen");
  EXPECT_FALSE(currentQuitter().has_value());
}

TEST_F(SubmainTest, PicturesLeftInTheTemporaryFolderByAnEarlierRunAreGoneAfterTheStart) {
  const QString temporary = AppPaths::home() + "/tmp";
  ASSERT_TRUE(QDir().mkpath(temporary));
  QFile left(temporary + "/velmora1700000000000.png");
  ASSERT_TRUE(left.open(QIODevice::WriteOnly));
  left.close();
  storeQuitData(std::nullopt);
  m_app = waitForTask(submain(m_clock));
  EXPECT_FALSE(QFile::exists(left.fileName()));
  EXPECT_TRUE(QDir(temporary).exists()) << "the folder stays for this run's shares";
}

TEST_F(SubmainTest, StoredQuitDataOpensHomeWithoutTheFirstRunPreloads) {
  storeQuitData(R"({"quitDate":"2024-01-01T08:00:00.000Z","cigarettesPerPack":20,)"
                R"("cigarettesPerDay":10,"packPrice":5.0,"currency":null})");
  m_app = waitForTask(submain(m_clock));
  for (const QString& preload : registeredStartUpSteps("preload ", &FeatureRegistration::firstRunPreloads)) {
    EXPECT_EQ(indexOf(preload), -1) << preload.toStdString();
  }
  expectInOrder(QStringList{"app data loaded"} +
                registeredStartUpSteps("start ", &FeatureRegistration::serviceStarts) +
                QStringList{"system ui", "run app: /"});
  EXPECT_EQ(firstScreen(), "HomeScreen");
  ASSERT_TRUE(currentQuitter().has_value());
  EXPECT_EQ(currentQuitter()->cigarettesPerDay(), 10);
}

TEST_F(SubmainTest, QuitDataNestedTooDeepToReadStartsOnWelcomeAndKeepsTheText) {
  const QString nested = QString(50 * 1024, '[') + QString(50 * 1024, ']');
  storeQuitData(nested);
  m_app = waitForTask(submain(m_clock));
  EXPECT_EQ(firstScreen(), "WelcomeScreen");
  EXPECT_FALSE(currentQuitter().has_value());
  EXPECT_EQ(getIt<PreferenceStore>()->getString("quitter"), nested);
  m_app.reset();
  forgetProductionGetIt();
  EXPECT_EQ(PreferenceStore(PreferenceStore::defaultPath()).getString("quitter"), nested);
}

TEST_F(SubmainTest, LaunchRouteIsTheFirstScreenOnlyWithQuitData) {
  storeQuitData(std::nullopt);
  m_app = waitForTask(submain(m_clock, "/settings"));
  EXPECT_EQ(firstScreen(), "WelcomeScreen");
  m_app.reset();
  forgetProductionGetIt();

  storeQuitData(R"({"quitDate":"2024-01-01T08:00:00.000Z","cigarettesPerPack":20,)"
                R"("cigarettesPerDay":10,"packPrice":5.0,"currency":null})");
  m_app = waitForTask(submain(m_clock, "/settings"));
  EXPECT_EQ(firstScreen(), "SettingsScreen");
}

TEST_F(SubmainTest, TheStartPublishesQuitDataTheAppGroupLacksOrHasOtherwise) {
  const QString stored = R"({"quitDate":"2024-01-01T08:00:00.000Z","cigarettesPerPack":20,)"
                         R"("cigarettesPerDay":10,"packPrice":5.0,"currency":null})";
  // An upgrade or a cleaned folder leaves no record; an older record may stay behind.
  for (const std::optional<QString>& before :
       {std::optional<QString>(), std::optional<QString>(R"({"quitDate":"older"})")}) {
    SCOPED_TRACE(before.value_or("none").toStdString());
    storeQuitData(stored);
    ASSERT_TRUE(waitForTask(before ? AppGroupStore().setString("flutter.quitter", *before)
                                   : AppGroupStore().remove("flutter.quitter")));
    m_app = waitForTask(submain(m_clock));
    const std::optional<QString> published = QuitterDatabase().loadedText();
    ASSERT_TRUE(published);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return AppGroupStore().getString("flutter.quitter") == published; }, 5000));
    m_app.reset();
    forgetProductionGetIt();
  }
}

TEST_F(SubmainTest, ATapWhileRunningOpensEachPrefixOfItsRouteOnce) {
  storeQuitData(R"({"quitDate":"2024-01-01T08:00:00.000Z","cigarettesPerPack":20,)"
                R"("cigarettesPerDay":10,"packPrice":5.0,"currency":null})");
  m_app = waitForTask(submain(m_clock, "/settings"));
  for (const QString& step : {QString("local notifications"), QString("launch notification")}) {
    EXPECT_GE(indexOf(step), 0) << step.toStdString();
    EXPECT_EQ(indexOf(step + " (waiting for feature)"), -1) << step.toStdString();
  }
  const QStringList before = openScreens();
  getIt<SelectNotificationSubject>()->add(PayloadJsonMapper::toJson(
      Payload{"healthImprovement", "taste_smell", {}, {}}));
  EXPECT_EQ(openScreens(),
            (QStringList{before.first(), "HealthListScreen", "HealthDetailScreen"}));
  // A new listener (a new home screen) is not sent the same tap again.
  QObject laterHome;
  int heard = 0;
  getIt<SelectNotificationSubject>()->listen(&laterHome, [&heard](const QString&) { ++heard; });
  EXPECT_EQ(heard, 0);
}

TEST_F(SubmainTest, DeferredChoresEachWaitForTheirOwnDelay) {
  // The shell's own chore first, then the features' in registry order.
  std::map<std::chrono::milliseconds, QStringList> expected;
  expected[1s].append("deferred push messaging");
  for (const FeatureRegistration& feature : featureRegistrations()) {
    for (const DeferredChore& chore : feature.deferredChores) {
      ASSERT_GT(chore.delay, 0ms) << chore.name.toStdString();
      expected[chore.delay].append(tracedStartUpStep("deferred " + chore.name, bool(chore.run)));
    }
  }
  storeQuitData(std::nullopt);
  m_app = waitForTask(submain(m_clock));
  const auto deferredSteps = [this] {
    return steps().filter(QRegularExpression("^deferred "));
  };
  std::chrono::milliseconds elapsed = 0ms;
  QStringList ran;
  for (const auto& [delay, chores] : expected) {
    m_clock->advance(delay - elapsed - 1ms);
    EXPECT_EQ(deferredSteps(), ran) << "nothing more before " << delay.count() << " ms";
    m_clock->advance(1ms);
    ran.append(chores);
    EXPECT_EQ(deferredSteps(), ran) << "at " << delay.count() << " ms";
    elapsed = delay;
  }
}

TEST_F(SubmainTest, TheAccountsSessionIsLoadedAndTheSignInProvidersSetUpAtStart) {
  m_app = waitForTask(submain(m_clock));
  for (const QString step : {"load CredentialsDatabase", "google sign-in"}) {
    EXPECT_GE(indexOf(step), 0) << step.toStdString();
    EXPECT_EQ(indexOf(step + " (waiting for feature)"), -1) << step.toStdString();
  }
  EXPECT_EQ(getIt<SessionProvider>().get(),
            static_cast<SessionProvider*>(getIt<CredentialsDatabase>().get()));
  EXPECT_TRUE(ServiceRegistry::instance().isRegistered<SocialSignIns>());
}

TEST_F(SubmainTest, RegistryIsFilledOncePerProcess) {
  waitForTask(setupProductionGetIt(m_clock));
  const auto store = getIt<PreferenceStore>();
  waitForTask(setupProductionGetIt(m_clock));  // registers nothing twice, throws nothing
  EXPECT_EQ(getIt<PreferenceStore>(), store);
  EXPECT_NE(getIt<TimeProvider>(), getIt<TimeProvider>());
  EXPECT_EQ(getIt<VelmoraApiClient>(), getIt<VelmoraApiClient>());
  // The credentials store is the client's session; nothing is loaded yet, so nobody is signed in.
  EXPECT_FALSE(getIt<SessionProvider>()->accessToken().has_value());
  ASSERT_TRUE(ScaffoldServices::registered());
  EXPECT_FALSE(ScaffoldServices::registered()->signedInNick().has_value());
}

TEST_F(SubmainTest, AFailingStoreLoadIsRecordedAndTheOthersGoOn) {
  QFile::remove(CrashReporter::instance().path());
  bool laterLoadRan = false;
  EXPECT_NO_THROW(waitForTask(loadGuarded("BrokenDatabase", []() -> QCoro::Task<> {
    throw std::runtime_error("disk on fire");
    co_return;
  })));
  waitForTask(loadGuarded("LaterDatabase", [&laterLoadRan]() -> QCoro::Task<> {
    laterLoadRan = true;
    co_return;
  }));
  EXPECT_TRUE(laterLoadRan);
  QFile reports(CrashReporter::instance().path());
  ASSERT_TRUE(reports.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(reports.readAll());
  EXPECT_TRUE(text.contains("Loading BrokenDatabase failed at start-up"));
  EXPECT_TRUE(text.contains("disk on fire"));
  EXPECT_FALSE(text.contains("LaterDatabase"));
}

TEST_F(SubmainTest, RemoteConfigurationAnalyticsAndCrashKeysStart) {
  const auto crashes = FakeCrashReporter::install();
  const auto analytics = std::make_shared<FakeAnalytics>();
  ServiceRegistry::instance().registerSingleton<Analytics>(analytics);
  storeQuitData(std::nullopt);
  m_app = waitForTask(submain(m_clock));

  for (const QString step : {"start analytics back end", "start remote configuration",
                             "start CrashlyticsKeysInitializer"}) {
    EXPECT_GE(indexOf(step), 0) << step.toStdString();
  }
  for (const QString step : {"register push background handler", "start push back end"}) {
    EXPECT_GE(indexOf(step), 0) << step.toStdString();
  }
  EXPECT_TRUE(QFileInfo::exists(LocalPushMessaging::socketPath(AppPaths::home())))
      << "pushes are taken from the start";
  for (const QString& step : steps()) {
    EXPECT_FALSE(step.contains("waiting for feature") &&
                 (step.contains("remote configuration") || step.contains("analytics") ||
                  step.contains("push") || step.contains("UnseenMentions") ||
                  step.contains("Crashlytics")))
        << step.toStdString();
  }
  // No address of a remote configuration: the defaults, and the log lines of an offline start.
  EXPECT_TRUE(crashes->logLines.contains("FirebaseRemoteConfig.activate() executed successfully"));
  EXPECT_EQ(crashes->userIdentifier, QString("")) << "nobody is signed in";
  EXPECT_TRUE(crashes->keys.contains("language_code"));

  getIt<AppUiPreferencesProvider>()->setLanguageCode("de");
  EXPECT_EQ(crashes->keys["language_code"].toString(), "de");

  QCoreApplication::processEvents();
  EXPECT_EQ(analytics->screenViews, QStringList{"WelcomeScreen/Welcome"});
}

TEST_F(SubmainTest, UncaughtErrorsAreFatalUnlessTheNetworkFailed) {
  const auto crashes = FakeCrashReporter::install();
  storeQuitData(std::nullopt);
  m_app = waitForTask(submain(m_clock));
  crashes->records.clear();
  runDetached([]() -> QCoro::Task<> {
    throw OfflineException();
    co_return;
  }(), "socket job");
  runDetached([]() -> QCoro::Task<> {
    throw std::logic_error("bad state");
    co_return;
  }(), "state job");
  ASSERT_EQ(crashes->records.size(), 2);
  EXPECT_FALSE(crashes->records[0].fatal);
  EXPECT_EQ(crashes->records[1].error, "bad state");
  EXPECT_TRUE(crashes->records[1].fatal);
}

TEST_F(SubmainTest, TheRemoteConfigurationComesFromTheConfiguredAddress) {
  m_backend.remoteConfig = {{"live_sessions_enabled", true}};
  qputenv("VELMORA_REMOTE_CONFIG_URL", (m_backend.baseAddress() + "/remote_config").toUtf8());
  const auto crashes = FakeCrashReporter::install();
  storeQuitData(std::nullopt);
  m_app = waitForTask(submain(m_clock));
  qunsetenv("VELMORA_REMOTE_CONFIG_URL");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !crashes->logLines.isEmpty(); }));
  EXPECT_EQ(crashes->logLines,
            QStringList{"FirebaseRemoteConfig.fetchAndActivate() executed successfully"});
  EXPECT_TRUE(getIt<FirebaseRemoteConfigWrapper>()->getLiveSessionsEnabled());
  EXPECT_EQ(m_backend.requestsTo("remote_config").size(), 1);
}

// The home asks which session streams only while live sessions are switched on; either way the
// list is loaded once, a second after the start.
class SubmainLiveSessionsTest : public SubmainTest {
 protected:
  void startHomeWithLiveSessions(bool enabled) {
    m_backend.remoteConfig = {{"live_sessions_enabled", enabled}};
    qputenv("VELMORA_REMOTE_CONFIG_URL", (m_backend.baseAddress() + "/remote_config").toUtf8());
    storeQuitData(R"({"quitDate":"2024-01-01T08:00:00.000Z","cigarettesPerPack":20,)"
                  R"("cigarettesPerDay":10,"packPrice":5.0,"currency":null})");
    m_app = waitForTask(submain(m_clock));
    qunsetenv("VELMORA_REMOTE_CONFIG_URL");
    m_app->resize(390, 844);
    m_app->show();
    for (int tick = 0; tick < 120; ++tick) {
      m_clock->advance(100ms);
      QTest::qWait(2);
    }
    settleApp();
  }
};

TEST_F(SubmainLiveSessionsTest, SwitchedOffTheHomeShowsNoBannerAndAsksNothingStreaming) {
  startHomeWithLiveSessions(false);
  EXPECT_FALSE(m_backend.requestsTo("liveSessions/selected").isEmpty());
  EXPECT_TRUE(m_backend.requestsTo("liveSessions/streamingNow").isEmpty());
  EXPECT_EQ(m_app->findChild<QWidget*>("home_live_session_banner"), nullptr);
}

TEST_F(SubmainLiveSessionsTest, SwitchedOnTheHomeAsksWhichSessionStreams) {
  startHomeWithLiveSessions(true);
  EXPECT_FALSE(m_backend.requestsTo("liveSessions/streamingNow").isEmpty());
}

// A new user on a fresh home, answering the questionnaire by tapping its buttons and keys.
TEST_F(SubmainTest, AnsweredQuestionsLandOnHomeWithTheQuitDataSavedAndPublished) {
  FakeBackend backend;
  qputenv("VELMORA_API_BASE", backend.baseAddress().toUtf8());
  ASSERT_NO_FATAL_FAILURE(startOnWelcome());

  tap("welcome_start_button");
  ASSERT_EQ(firstScreen(), "OnboardingScreen");
  ASSERT_NO_FATAL_FAILURE(answerTheQuestionnaire());
  tap("maybe_later_button");
  m_clock->advance(500ms);
  settleApp();

  ASSERT_EQ(m_app->navigator()->routeCount(), 1);
  EXPECT_EQ(firstScreen(), "HomeScreen");
  // Ten days at 15 a day in packs of 20 at 6.50.
  EXPECT_EQ(homeFigure("calendar"), "10");
  EXPECT_EQ(homeFigure("flame"), "150");
  EXPECT_TRUE(homeFigure("money").contains("48.75")) << homeFigure("money").toStdString();
  // The save completes in the background, then the host publishes it.
  std::optional<QString> saved;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        saved =
            PreferenceStore(PreferenceStore::defaultPath()).getString(QStringLiteral("quitter"));
        return saved.has_value();
      },
      5000));
  const QJsonObject quitter = QJsonDocument::fromJson(saved->toUtf8()).object();
  EXPECT_EQ(quitter.value("cigarettesPerDay").toInt(), 15);
  EXPECT_EQ(quitter.value("cigarettesPerPack").toInt(), 20);
  EXPECT_DOUBLE_EQ(quitter.value("packPrice").toDouble(), 6.5);
  EXPECT_EQ(quitter.value("currency").toObject().value("code").toString(), "EUR");
  // The widgets and the watch read the very same text from the app group.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return AppGroupStore().getString(QStringLiteral("flutter.quitter")) == saved; }, 5000));
}

}  // namespace
