#include "quitter/crash_reporting/crashlytics_manager.h"

#include <gtest/gtest.h>

#include "quitter/crash_reporting/crashlytics_keys_initializer.h"
#include "testing/common/app_language_test.h"
#include "testing/common/in_memory_session_provider.h"
#include "testing/fake_crash_reporter.h"
#include "testing/qt_printers.h"

namespace {

class CrashlyticsManagerTest : public AppLanguageTest {
 protected:
  void SetUp() override {
    AppLanguageTest::SetUp();
    crashes = FakeCrashReporter::install();
    ServiceRegistry::instance().registerSingleton<SessionProvider>(session);
  }

  std::shared_ptr<FakeCrashReporter> crashes;
  std::shared_ptr<InMemorySessionProvider> session = std::make_shared<InMemorySessionProvider>();
};

TEST_F(CrashlyticsManagerTest, StartUpKeysFollowTheLanguageAndTheSignedInUser) {
  setAppLanguage("pt_BR");
  CrashlyticsKeysInitializer().init();
  EXPECT_EQ(crashes->keys["language_code"].toString(), "pt");
  EXPECT_EQ(crashes->userIdentifier, QString("")) << "nobody signed in";

  session->signedInUserId = "4711";
  setAppLanguage("de");
  CrashlyticsKeysInitializer().init();
  EXPECT_EQ(crashes->keys["language_code"].toString(), "de");
  EXPECT_EQ(crashes->userIdentifier, QString("4711"));
}

TEST_F(CrashlyticsManagerTest, LogLinesAndRecordsReachTheReporter) {
  const CrashlyticsManager manager;
  manager.log("a line");
  manager.recordError("boom", "Trying to format 1.5", false);
  EXPECT_EQ(crashes->logLines, QStringList{"a line"});
  ASSERT_EQ(crashes->records.size(), 1);
  EXPECT_EQ(crashes->records[0].error, "boom");
  EXPECT_EQ(crashes->records[0].reason, "Trying to format 1.5");
  EXPECT_FALSE(crashes->records[0].fatal);
}

TEST(CrashlyticsManagerWithoutServicesTest, FailuresAreSwallowed) {
  // No session and no app locale in the registry: the calls fail inside and say nothing.
  EXPECT_NO_THROW(CrashlyticsManager().updateUserIdentifier());
  EXPECT_NO_THROW(CrashlyticsManager().setLanguageCodeKey());
}

}  // namespace
