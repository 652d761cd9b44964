#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "quitter/remote_config/firebase_remote_config_wrapper.h"
#include "testing/common/in_memory_session_provider.h"
#include "testing/fake_analytics.h"
#include "testing/fake_product_analytics.h"
#include "testing/fake_remote_config.h"
#include "testing/qt_printers.h"
#include "testing/virtual_clock.h"

// The registry analytics read: preferences, a virtual clock, the remote switch, the session,
// and recording fakes of the analytics service and the product-analytics client.
class AnalyticsTest : public ::testing::Test {
 protected:
  AnalyticsTest() {
    auto& registry = ServiceRegistry::instance();
    registry.registerSingleton<PreferenceStore>(store);
    registry.registerSingleton<TimeProvider>(clock);
    registry.registerSingleton<FirebaseRemoteConfigWrapper>(
        std::make_shared<FirebaseRemoteConfigWrapper>(remote));
    registry.registerSingleton<SessionProvider>(session);
    registry.registerSingleton<Analytics>(analytics);
  }

  void setRemoteSwitch(bool on) { remote->active = {{"amplitude_tracking_enabled", on}}; }

  std::shared_ptr<PreferenceStore> store =
      std::make_shared<PreferenceStore>(PreferenceStore::defaultPath());
  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
  std::shared_ptr<FakeRemoteConfig> remote = std::make_shared<FakeRemoteConfig>();
  std::shared_ptr<InMemorySessionProvider> session = std::make_shared<InMemorySessionProvider>();
  std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
  std::shared_ptr<FakeProductAnalytics> product = FakeProductAnalytics::registerFactory();
};
