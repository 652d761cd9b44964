#include "platform/keychain_secure_store.h"

#include <gtest/gtest.h>

#include "testing/wait_for_task.h"

#include <QUuid>

namespace {

// Talks to the real Secret Service (scripts/test starts one with an unlocked keyring).
TEST(KeychainSecureStoreTest, WritesReadsAndRemovesASecret) {
  if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
    GTEST_SKIP() << "no D-Bus session: run through scripts/test";
  }
  KeychainSecureStore store("Velmora test " + QUuid::createUuid().toString());
  EXPECT_EQ(waitForTask(store.read("access_token")), std::nullopt);
  waitForTask(store.write("access_token", "secret-1"));
  waitForTask(store.write("access_token", "secret-2"));
  EXPECT_EQ(waitForTask(store.read("access_token")), QString("secret-2"));
  waitForTask(store.remove("access_token"));
  EXPECT_EQ(waitForTask(store.read("access_token")), std::nullopt);
  // Removing what is not there is no error.
  waitForTask(store.remove("access_token"));
}

TEST(KeychainSecureStoreTest, StoresOfDifferentHomesDoNotShareSecrets) {
  if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
    GTEST_SKIP() << "no D-Bus session: run through scripts/test";
  }
  KeychainSecureStore first("Velmora test " + QUuid::createUuid().toString());
  KeychainSecureStore second("Velmora test " + QUuid::createUuid().toString());
  waitForTask(first.write("refresh_token", "mine"));
  EXPECT_EQ(waitForTask(second.read("refresh_token")), std::nullopt);
  waitForTask(first.remove("refresh_token"));
}

}  // namespace
