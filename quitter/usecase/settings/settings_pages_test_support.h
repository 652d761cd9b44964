#pragma once

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThreadPool>
#include <memory>

#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "platform/url_opener.h"
#include "quitter/remote_config/firebase_remote_config_wrapper.h"
#include "testing/common/app_language_test.h"
#include "testing/common/fake_location_info_repository.h"
#include "testing/common/screen_fixture.h"
#include "testing/fake_analytics.h"
#include "testing/fake_product_analytics.h"
#include "testing/fake_remote_config.h"
#include "testing/fake_url_opener.h"
#include "testing/virtual_clock.h"

// What the settings' pages read from the registry, as recording fakes on a virtual clock:
// preferences in a temporary folder, the UI preferences over them, remote switches, analytics,
// the URL opener and the location. The test's fixture resets the registry.
struct SettingsPagesTestServices {
  SettingsPagesTestServices() {
    auto& registry = ServiceRegistry::instance();
    registry.registerSingleton<PreferenceStore>(preferences);
    registry.registerSingleton<TimeProvider>(clock);
    registry.registerSingleton<Scheduler>(clock);
    registry.registerSingleton<FirebaseRemoteConfigWrapper>(
        std::make_shared<FirebaseRemoteConfigWrapper>(remote));
    registry.registerSingleton<Analytics>(analytics);
    registry.registerSingleton<UrlOpener>(urlOpener);
    registry.registerSingleton<LocationInfoRepository>(location);
    product = FakeProductAnalytics::registerFactory();
  }

  QTemporaryDir dir;
  std::shared_ptr<PreferenceStore> preferences =
      std::make_shared<PreferenceStore>(dir.filePath("p.sqlite"));
  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
  std::shared_ptr<FakeRemoteConfig> remote = std::make_shared<FakeRemoteConfig>();
  std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
  std::shared_ptr<FakeUrlOpener> urlOpener = std::make_shared<FakeUrlOpener>();
  std::shared_ptr<FakeLocationInfoRepository> location =
      std::make_shared<FakeLocationInfoRepository>();
  std::shared_ptr<FakeProductAnalytics> product;
  AppLanguageServices language;
};

// A settings page in a phone window over the services above.
class SettingsPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ServiceRegistry::instance().reset();
    services = std::make_unique<SettingsPagesTestServices>();
  }
  void TearDown() override {
    fixture.reset();
    // The preference writes still under way finish before their folder goes.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    services.reset();
    ServiceRegistry::instance().reset();
  }

  void show(QWidget* screen, const QString& language = "en", bool dark = false) {
    fixture = std::make_unique<ScreenFixture>(language, dark);
    fixture->navigator->push(std::make_unique<Route>(screen, RouteSettings{}));
    fixture->settle();
  }

  std::unique_ptr<SettingsPagesTestServices> services;
  std::unique_ptr<ScreenFixture> fixture;
};
