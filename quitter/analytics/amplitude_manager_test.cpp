#include "quitter/analytics/amplitude_manager.h"

#include "quitter/analytics/amplitude_initializer.h"
#include "quitter/analytics/analytics_test_support.h"
#include "testing/wait_for_task.h"

namespace {

using AmplitudeManagerTest = AnalyticsTest;

TEST_F(AmplitudeManagerTest, DiagnosticsFollowTheConfiguration) {
  struct Case {
    const char* what;
    QString key;
    QString keyLine;
  };
  const Case cases[] = {
      {"a project key", "0123456789abcdef0123456789abcdef", "✅ API key length OK (32 chars)"},
      {"no key", "", "❌ API key missing"},
      {"a short key", "abc", "❌ API key invalid (3 chars, expected 32 hexadecimal)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ServiceRegistry::instance().reset();
    ServiceRegistry::instance().registerSingleton<AmplitudeInitializer>(
        std::make_shared<AmplitudeInitializer>(c.key));
    const QStringList lines = AmplitudeManager().diagnoseAmplitudeIssues().split('\n');
    EXPECT_EQ(lines,
              (QStringList{c.keyLine, "ℹ️ Server Zone: US", "❌ Tracking is DISABLED",
                           "⚠️ Remote Config tracking is disabled", "❌ SDK not initialized",
                           "⚠️ No user ID set", "ℹ️ Build type: RELEASE"}));
    if (!c.key.isEmpty()) {
      EXPECT_FALSE(lines.join(' ').contains(c.key)) << "the key itself is never shown";
    }
  }
}

TEST_F(AmplitudeManagerTest, DiagnosticsOfAWorkingClient) {
  setRemoteSwitch(true);
  session->signedInUserId = "12";
  AmplitudeManager().logAmplitudeEvent("first");
  const QString text = AmplitudeManager().diagnoseAmplitudeIssues();
  for (const char* line : {"✅ Tracking is enabled", "✅ Remote Config tracking enabled",
                           "✅ SDK initialized", "✅ User ID OK: 12"}) {
    EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line;
  }
}

TEST_F(AmplitudeManagerTest, TheConnectionTestSendsItsEventAndFlushes) {
  waitForTask(AmplitudeManager().forceTrackingEnabled());
  EXPECT_EQ(AmplitudeManager().testAmplitudeConnection(),
            "Event sent to amplitude with tracking: true");
  ASSERT_EQ(product->tracks.size(), 1);
  EXPECT_EQ(product->tracks[0].name, "amplitude_connection_test");
  EXPECT_EQ(product->tracks[0].properties,
            (QJsonObject{{"test_timestamp", clock->now().toMSecsSinceEpoch()},
                         {"build_type", "release"},
                         {"tracking_enabled", true},
                         {"remote_config_enabled", false},
                         {"user_id", "no_user"}}));
  EXPECT_EQ(product->flushes, 1);

  product->fail = true;
  EXPECT_EQ(AmplitudeManager().testAmplitudeConnection(),
            "Amplitude connection test failed: product analytics failed");
}

TEST_F(AmplitudeManagerTest, TheLogBufferIsReadOnceAndClearedForGood) {
  waitForTask(store->setString("logger_logs", "[\"one\", \"two\"]"));
  EXPECT_EQ(AmplitudeManager().getLogs(), (QStringList{"one", "two"}));
  waitForTask(store->setString("logger_logs", "[\"changed\"]"));
  EXPECT_EQ(Logger().getLogs(), (QStringList{"one", "two"})) << "read at most once";
  waitForTask(AmplitudeManager().clearLogs());
  EXPECT_TRUE(Logger().getLogs().isEmpty());
  EXPECT_EQ(store->getString("logger_logs"), QString("[]"));
}

TEST_F(AmplitudeManagerTest, AStoredLogThatIsNotAListLeavesTheBufferEmpty) {
  waitForTask(store->setString("logger_logs", "{\"a\": 1}"));
  EXPECT_TRUE(AmplitudeManager().getLogs().isEmpty());
}

}  // namespace
