#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "common/infrastructure/http/velmora_api_client.h"
#include "platform/service_registry.h"
#include "testing/common/in_memory_session_provider.h"
#include "testing/fake_backend.h"

// A fixture for code that talks to the back end: a FakeBackend on loopback, named by
// $VELMORA_API_BASE for clients made on the spot, and an in-memory session in the registry.
class BackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qputenv("VELMORA_API_BASE", backend.baseAddress().toUtf8());
    ServiceRegistry::instance().registerSingleton<SessionProvider>(session);
  }

  void TearDown() override {
    ServiceRegistry::instance().reset();
    qunsetenv("VELMORA_API_BASE");
  }

  VelmoraApiClient::Settings settings() const {
    using namespace std::chrono_literals;
    return VelmoraApiClient::Settings{backend.baseAddress(), 10s, 20s};
  }

  // A session the back end knows, held by the app's session store.
  FakeBackend::Session signIn(const QString& deviceName = "Test device") {
    const FakeBackend::Session created = backend.addSession(deviceName);
    session->setTokens(created.accessToken, created.refreshToken);
    return created;
  }

  FakeBackend backend;
  std::shared_ptr<InMemorySessionProvider> session = std::make_shared<InMemorySessionProvider>();
};
