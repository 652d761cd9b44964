#include "common/infrastructure/native/native_platform_notifier.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include "platform/app_group_store.h"
#include "platform/native_data_channel.h"
#include "platform/native_host.h"
#include "platform/platform_exception.h"
#include "platform/preference_store.h"
#include "testing/wait_for_task.h"

namespace {

const QString kChannel = "com.dornick.velmora/data";

class NativePlatformNotifierTest : public ::testing::Test {
 protected:
  void TearDown() override { NativeHost::instance().setMethodCallHandler(kChannel, {}); }

  QTemporaryDir dir;
  std::shared_ptr<PreferenceStore> preferences =
      std::make_shared<PreferenceStore>(dir.path() + "/prefs.sqlite");
  std::shared_ptr<AppGroupStore> appGroup = std::make_shared<AppGroupStore>(dir.path());
};

TEST_F(NativePlatformNotifierTest, EachNotificationIsOneCallWithoutData) {
  QList<QPair<QString, QVariant>> calls;
  NativeHost::instance().setMethodCallHandler(
      kChannel, [&](const QString& method, const QVariant& arguments) -> QCoro::Task<QVariant> {
        calls.append({method, arguments});
        co_return QVariant(true);
      });
  EXPECT_EQ(waitForTask(NativePlatformNotifier().notifyQuitterUpdate()), QVariant(true));
  waitForTask(NativePlatformNotifier().notifyQuitterUpdate());
  ASSERT_EQ(calls.size(), 2);
  for (const auto& [method, arguments] : calls) {
    EXPECT_EQ(method, "quitter-updated");
    EXPECT_FALSE(arguments.isValid());
  }
}

TEST_F(NativePlatformNotifierTest, WithoutAHandlerTheCallFailsAndTheDataStaySaved) {
  ASSERT_TRUE(waitForTask(preferences->setString("quitter", "{\"cigsPerDay\":20}")));
  EXPECT_THROW(waitForTask(NativePlatformNotifier().notifyQuitterUpdate()), MissingPluginException);
  EXPECT_EQ(preferences->getString("quitter"), "{\"cigsPerDay\":20}");
}

TEST_F(NativePlatformNotifierTest, TheHostPublishesEverySavedVersionToTheAppGroup) {
  NativeDataChannel host(preferences, appGroup);
  host.install();
  QSignalSpy reloads(&host, &NativeDataChannel::widgetReloadRequested);
  QSignalSpy pushes(&host, &NativeDataChannel::watchPushRequested);

  for (const QString& saved : {QString("{\"cigsPerDay\":20}"), QString("{\"cigsPerDay\":5}")}) {
    ASSERT_TRUE(waitForTask(preferences->setString("quitter", saved)));
    waitForTask(NativePlatformNotifier().notifyQuitterUpdate());
    EXPECT_EQ(appGroup->getString("flutter.quitter"), saved);
    // What the companions read is on disk, not only in this process's memory.
    EXPECT_EQ(AppGroupStore(dir.path()).getString("flutter.quitter"), saved);
  }
  EXPECT_EQ(reloads.size(), 2);
  ASSERT_EQ(pushes.size(), 2);
  EXPECT_EQ(pushes[1][0].toString(), "{\"cigsPerDay\":5}");
}

TEST_F(NativePlatformNotifierTest, AHostGoneWhileItsWriteRunsLeavesTheDataWrittenAndSignalsNothing) {
  ASSERT_TRUE(waitForTask(preferences->setString("quitter", "{\"cigsPerDay\":7}")));
  auto host = std::make_unique<NativeDataChannel>(preferences, appGroup);
  host->install();
  QCoro::Task<QVariant> notifying = NativePlatformNotifier().notifyQuitterUpdate();
  host.reset();
  EXPECT_EQ(waitForTask(std::move(notifying)), QVariant());
  EXPECT_EQ(appGroup->getString("flutter.quitter"), "{\"cigsPerDay\":7}");
}

TEST_F(NativePlatformNotifierTest, TheHostWithdrawsThePublishedDataWhenNoneAreStored) {
  NativeDataChannel host(preferences, appGroup);
  host.install();
  ASSERT_TRUE(waitForTask(appGroup->setString("flutter.quitter", "{\"old\":true}")));
  QSignalSpy pushes(&host, &NativeDataChannel::watchPushRequested);
  waitForTask(NativePlatformNotifier().notifyQuitterUpdate());
  EXPECT_FALSE(appGroup->getString("flutter.quitter"));
  ASSERT_EQ(pushes.size(), 1);
  EXPECT_TRUE(pushes[0][0].toString().isEmpty());
}

TEST_F(NativePlatformNotifierTest, TheHostPublishesWhatTheAppSetsInPlaceOfTheStoredText) {
  ASSERT_TRUE(waitForTask(preferences->setString("quitter", "{\"as\":\"stored\"}")));
  NativeDataChannel host(preferences, appGroup);
  host.install();
  QSignalSpy pushes(&host, &NativeDataChannel::watchPushRequested);
  std::optional<QString> published = QString("{\"as\":\"loaded\"}");
  host.setPublishedQuitter([&published] { return published; });
  waitForTask(NativePlatformNotifier().notifyQuitterUpdate());
  EXPECT_EQ(AppGroupStore(dir.path()).getString("flutter.quitter"), "{\"as\":\"loaded\"}");
  published.reset();
  waitForTask(NativePlatformNotifier().notifyQuitterUpdate());
  EXPECT_FALSE(AppGroupStore(dir.path()).getString("flutter.quitter"));
  ASSERT_EQ(pushes.size(), 2);
  EXPECT_EQ(pushes[0][0].toString(), "{\"as\":\"loaded\"}");
  EXPECT_TRUE(pushes[1][0].toString().isEmpty());
}

struct StalePublicationCase {
  const char* name;
  std::optional<QString> stored;     // the app's quit data
  std::optional<QString> published;  // the app group's record before
  bool publishes;
};

TEST_F(NativePlatformNotifierTest, TheHostPublishesOnlyARecordTheAppGroupLacksOrHasOtherwise) {
  const QString data = "{\"cigsPerDay\":20}";
  const StalePublicationCase cases[] = {
      {"record missing", data, std::nullopt, true},
      {"record of other data", data, QString("{\"cigsPerDay\":5}"), true},
      {"record left without data", std::nullopt, data, true},
      {"record current", data, data, false},
      {"neither", std::nullopt, std::nullopt, false},
  };
  for (const StalePublicationCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(waitForTask(c.stored ? preferences->setString("quitter", *c.stored)
                                     : preferences->remove("quitter")));
    ASSERT_TRUE(waitForTask(c.published ? appGroup->setString("flutter.quitter", *c.published)
                                        : appGroup->remove("flutter.quitter")));
    NativeDataChannel host(preferences, appGroup);
    QSignalSpy reloads(&host, &NativeDataChannel::widgetReloadRequested);
    QSignalSpy pushes(&host, &NativeDataChannel::watchPushRequested);
    EXPECT_EQ(waitForTask(host.publishIfStale()), c.publishes);
    EXPECT_EQ(AppGroupStore(dir.path()).getString("flutter.quitter"), c.stored);
    EXPECT_EQ(reloads.size(), c.publishes ? 1 : 0);
    EXPECT_EQ(pushes.size(), c.publishes ? 1 : 0);
  }
}

TEST_F(NativePlatformNotifierTest, TheHostRefusesOtherMethodsAndLeavesWhenDestroyed) {
  {
    NativeDataChannel host(preferences, appGroup);
    host.install();
    EXPECT_THROW(waitForTask(NativeHost::instance().handleMethodCall(kChannel, "an-unknown-method", {})),
                 MissingPluginException);
  }
  EXPECT_FALSE(NativeHost::instance().hasMethodCallHandler(kChannel));
}

}  // namespace
