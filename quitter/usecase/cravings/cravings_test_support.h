#pragma once

#include <QTemporaryDir>
#include <memory>

#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "platform/url_opener.h"
#include "quitter/remote_config/firebase_remote_config_wrapper.h"
#include "testing/fake_analytics.h"
#include "testing/fake_product_analytics.h"
#include "testing/fake_remote_config.h"
#include "testing/fake_url_opener.h"
#include "testing/virtual_clock.h"

// What the quit tools read from the registry, as recording fakes on a virtual clock: preferences
// in a temporary folder, the remote switches, analytics and the URL opener. The test's fixture
// resets the registry.
struct CravingsTestServices {
  CravingsTestServices() {
    auto& registry = ServiceRegistry::instance();
    registry.registerSingleton<PreferenceStore>(preferences);
    registry.registerSingleton<TimeProvider>(clock);
    registry.registerSingleton<Scheduler>(clock);
    registry.registerSingleton<FirebaseRemoteConfigWrapper>(
        std::make_shared<FirebaseRemoteConfigWrapper>(remote));
    registry.registerSingleton<Analytics>(analytics);
    registry.registerSingleton<UrlOpener>(urlOpener);
    product = FakeProductAnalytics::registerFactory();
  }

  QTemporaryDir dir;
  std::shared_ptr<PreferenceStore> preferences =
      std::make_shared<PreferenceStore>(dir.filePath("p.sqlite"));
  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
  std::shared_ptr<FakeRemoteConfig> remote = std::make_shared<FakeRemoteConfig>();
  std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
  std::shared_ptr<FakeUrlOpener> urlOpener = std::make_shared<FakeUrlOpener>();
  std::shared_ptr<FakeProductAnalytics> product;
};
