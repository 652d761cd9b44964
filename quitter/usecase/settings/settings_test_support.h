#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <memory>
#include <stdexcept>

#include "common/infrastructure/http/velmora_api_client.h"
#include "common/infrastructure/platform/platform_wrapper.h"
#include "platform/app_group_store.h"
#include "platform/native_data_channel.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "quitter/data/current_quitter.h"
#include "quitter/data/quitter.h"
#include "quitter/data/quitter_database.h"
#include "quitter/notifications/home_screen_context.h"
#include "quitter/notifications/notification_image_generator.h"
#include "quitter/notifications/notification_kinds.h"
#include "quitter/notifications/notifications_scheduler.h"
#include "quitter/remote_config/firebase_remote_config_wrapper.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "testing/common/app_language_test.h"
#include "testing/common/backend_test.h"
#include "testing/fake_accounts.h"
#include "testing/fake_crash_reporter.h"
#include "testing/fake_local_notification_centre.h"
#include "testing/fake_remote_config.h"
#include "testing/in_memory_secure_store.h"
#include "testing/virtual_clock.h"
#include "testing/wait_for_task.h"

// What the settings reach: preferences and the app group with the native host that publishes to
// it, the fake back end with its accounts, the account's session store, a virtual clock, the
// notification schedule (one kind ahead that counts its rebuilds, while a home screen is open),
// remote configuration and a crash reporter that records.
class SettingsTest : public BackendTest {
 protected:
  void SetUp() override {
    // The account's session store answers for the session, as in the app (instead of the
    // in-memory one the base fixture registers).
    qputenv("VELMORA_API_BASE", backend.baseAddress().toUtf8());
    language = std::make_unique<AppLanguageServices>();
    auto& registry = ServiceRegistry::instance();
    registry.registerSingleton<PreferenceStore>(preferences);
    registry.registerSingleton<TimeProvider>(clock);
    registry.registerSingleton<Scheduler>(clock);
    registry.registerSingleton<PlatformWrapper>(platform);
    registry.registerSingleton<FirebaseRemoteConfigWrapper>(
        std::make_shared<FirebaseRemoteConfigWrapper>(remote));
    waitForTask(remote->setDefaults(FirebaseRemoteConfigWrapper::defaults()));
    registry.registerSingleton<VelmoraApiClient>(std::make_shared<VelmoraApiClient>(settings()));
    credentials =
        std::make_shared<CredentialsDatabase>(preferences, std::make_shared<InMemorySecureStore>());
    registry.registerSingleton<CredentialsDatabase>(credentials);
    registry.registerAlias<SessionProvider, CredentialsDatabase>();
    crashes = FakeCrashReporter::install();
    homeScreen.setObjectName("home_screen");
    context->set(&homeScreen);
    registry.registerSingleton<HomeScreenContext>(context);
    auto kinds = std::make_shared<NotificationKinds>();
    NotificationKind counted;
    counted.type = QStringLiteral("settingsTestKind");
    counted.route = [](const Payload&) { return QStringLiteral("/"); };
    counted.schedulePosition = 1;
    counted.schedule = [this](QWidget*) -> QCoro::Task<> {
      ++scheduleRebuilds;
      if (failRebuilds) throw std::runtime_error("The schedule could not be rebuilt");
      co_return;
    };
    kinds->add(counted);
    registry.registerSingleton<NotificationKinds>(kinds);
    registry.registerSingleton<NotificationsScheduler>(std::make_shared<NotificationsScheduler>(
        kinds, centre, std::make_shared<NotificationImageGenerator>(), context, clock));
    host = std::make_unique<NativeDataChannel>(preferences, appGroup);
    QObject::connect(host.get(), &NativeDataChannel::widgetReloadRequested,
                     [this] { ++publications; });
    host->install();
  }

  void TearDown() override {
    host.reset();
    BackendTest::TearDown();
    language.reset();
  }

  // Stores `quitter` as the questionnaire would have, and makes it the current quit data.
  void storeQuitter(const Quitter& quitter) { waitForTask(QuitterDatabase().saveQuitter(quitter)); }

  // An account of the fake back end with a session signed in here.
  FakeAccounts::Account& signInAccount() {
    FakeAccounts::Account sam;
    sam.nick = QStringLiteral("sam_quits");
    sam.email = QStringLiteral("sam@example.org");
    FakeAccounts::Account& account = accounts.addAccount(sam);
    const FakeBackend::Session created = backend.addSession();
    backend.sessions().last().userId = account.id;
    waitForTask(credentials->saveCredentials(
        Credentials(account.id, account.nick, true, std::nullopt, account.email,
                    created.accessToken, created.refreshToken)));
    return account;
  }

  // Lets saves' detached chains run to their end: the host has published `count` times in all.
  // False when that did not happen.
  bool waitForPublished(int count = 1) {
    return QTest::qWaitFor(
        [&] {
          clock->advance(std::chrono::milliseconds(100));
          return publications >= count;
        },
        5000);
  }

  // Lets detached work and the clock's pauses run a little (for saves that change nothing).
  void runPending() {
    for (int i = 0; i < 20; ++i) {
      clock->advance(std::chrono::milliseconds(100));
      QCoreApplication::processEvents();
    }
  }

  QTemporaryDir dir;
  std::unique_ptr<AppLanguageServices> language;
  std::shared_ptr<PreferenceStore> preferences =
      std::make_shared<PreferenceStore>(dir.filePath("preferences.sqlite"));
  std::shared_ptr<AppGroupStore> appGroup = std::make_shared<AppGroupStore>(dir.path());
  std::unique_ptr<NativeDataChannel> host;
  std::shared_ptr<VirtualClock> clock =
      std::make_shared<VirtualClock>(QDateTime(QDate(2025, 3, 10), QTime(9, 30), Qt::UTC));
  std::shared_ptr<PlatformWrapper> platform = std::make_shared<PlatformWrapper>();
  std::shared_ptr<FakeRemoteConfig> remote = std::make_shared<FakeRemoteConfig>();
  std::shared_ptr<CredentialsDatabase> credentials;
  std::shared_ptr<FakeCrashReporter> crashes;
  std::shared_ptr<HomeScreenContext> context = std::make_shared<HomeScreenContext>();
  std::shared_ptr<FakeLocalNotificationCentre> centre =
      std::make_shared<FakeLocalNotificationCentre>();
  QWidget homeScreen;
  int scheduleRebuilds = 0;
  // The counted kind fails each rebuild while set.
  bool failRebuilds = false;
  int publications = 0;
  FakeAccounts accounts{backend, std::nullopt};
};
