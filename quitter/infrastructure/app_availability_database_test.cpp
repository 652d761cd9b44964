#include "quitter/infrastructure/app_availability_database.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QTemporaryDir>

#include "common/infrastructure/platform/platform_wrapper.h"
#include "platform/native_host.h"
#include "platform/platform_exception.h"
#include "platform/preference_store.h"
#include "quitter/infrastructure/app_availability_checker.h"
#include "testing/log_capture.h"
#include "testing/wait_for_task.h"

namespace {

// The host half of the channel, scripted: an answer per method, or a failure when absent.
class ScriptedHost {
 public:
  ScriptedHost() {
    NativeHost::instance().setMethodCallHandler(
        AppAvailabilityDatabase::kChannel,
        [this](const QString& method, const QVariant&) -> QCoro::Task<QVariant> {
          ++m_calls;
          if (!m_answers.contains(method)) throw PlatformException("ERROR", "no answer");
          co_return m_answers.value(method);
        });
  }
  ~ScriptedHost() { NativeHost::instance().setMethodCallHandler(AppAvailabilityDatabase::kChannel, {}); }

  void answer(const QString& method, QVariant value) { m_answers.insert(method, std::move(value)); }
  void forget(const QString& method) { m_answers.remove(method); }
  int calls() const { return m_calls; }

 private:
  QHash<QString, QVariant> m_answers;
  int m_calls = 0;
};

class AppAvailabilityTest : public ::testing::Test {
 protected:
  std::shared_ptr<PreferenceStore> store() {
    if (!m_store) m_store = std::make_shared<PreferenceStore>(m_dir.filePath("p.sqlite"));
    return m_store;
  }
  std::shared_ptr<AppAvailabilityDatabase> database() {
    return std::make_shared<AppAvailabilityDatabase>(store());
  }

  QTemporaryDir m_dir;
  std::shared_ptr<PreferenceStore> m_store;
  ScriptedHost m_host;
};

TEST_F(AppAvailabilityTest, FreshInstallWithoutAnswersHasNoApps) {
  LogCapture log;
  auto db = database();
  waitForTask(db->initialize());
  EXPECT_FALSE(db->getXAppInstalled());
  EXPECT_FALSE(db->getInstagramAppInstalled());
  EXPECT_FALSE(db->getFacebookAppInstalled());
  EXPECT_FALSE(db->getTikTokAppInstalled());
  EXPECT_EQ(m_host.calls(), 4);
  for (const char* name : {"X", "Instagram", "Facebook", "TikTok"}) {
    EXPECT_TRUE(log.text().contains(
        QStringLiteral("Error checking %1 app installation during initialization: ").arg(name)))
        << name;
  }
}

TEST_F(AppAvailabilityTest, KeepsEachAnswerInMemoryAndForTheNextRun) {
  m_host.answer("isXAppInstalled", true);
  m_host.answer("isInstagramAppInstalled", false);
  m_host.answer("isFacebookAppInstalled", QVariant());  // absent counts as not installed
  m_host.answer("isTikTokAppInstalled", true);
  auto db = database();
  waitForTask(db->initialize());
  EXPECT_TRUE(db->getXAppInstalled());
  EXPECT_FALSE(db->getInstagramAppInstalled());
  EXPECT_FALSE(db->getFacebookAppInstalled());
  EXPECT_TRUE(db->getTikTokAppInstalled());
  waitForTask(store()->setBool("flush", true));  // writes land in order
  EXPECT_EQ(store()->getBool(AppAvailabilityDatabase::kXKey), true);
  EXPECT_EQ(store()->getBool(AppAvailabilityDatabase::kFacebookKey), false);

  // The next run, with a host that does not answer, starts from the kept answers.
  m_host.forget("isXAppInstalled");
  m_host.forget("isTikTokAppInstalled");
  auto next = std::make_shared<AppAvailabilityDatabase>(
      std::make_shared<PreferenceStore>(m_dir.filePath("p.sqlite")));
  waitForTask(next->initialize());
  EXPECT_TRUE(next->getXAppInstalled());
  EXPECT_TRUE(next->getTikTokAppInstalled());
}

TEST_F(AppAvailabilityTest, SaveSetsMemoryAtOnce) {
  auto db = database();
  db->saveInstagramAppInstalled(true);
  EXPECT_TRUE(db->getInstagramAppInstalled());
  db->saveInstagramAppInstalled(false);
  EXPECT_FALSE(db->getInstagramAppInstalled());
}

TEST_F(AppAvailabilityTest, RefreshOnResumeHidesAnUninstalledApp) {
  m_host.answer("isXAppInstalled", false);
  m_host.answer("isInstagramAppInstalled", true);
  m_host.answer("isFacebookAppInstalled", false);
  m_host.answer("isTikTokAppInstalled", false);
  auto db = database();
  waitForTask(db->initialize());
  auto platform = std::make_shared<PlatformWrapper>();
  platform->overrideWrappedPlatform(WrappedPlatform::iOS);
  AppAvailabilityChecker checker(db, platform);
  EXPECT_TRUE(checker.isInstagramAppInstalled());

  m_host.answer("isInstagramAppInstalled", false);
  m_host.forget("isTikTokAppInstalled");
  LogCapture log;
  waitForTask(checker.refreshCache());
  EXPECT_FALSE(checker.isInstagramAppInstalled());
  EXPECT_FALSE(checker.isTikTokAppInstalled());
  EXPECT_FALSE(log.text().contains("Error checking")) << "refresh failures stay silent";
}

TEST_F(AppAvailabilityTest, OnlyPhonePlatformsAskTheHost) {
  auto db = database();
  db->saveFacebookAppInstalled(true);
  const struct {
    WrappedPlatform platform;
    bool asks;
  } cases[] = {{WrappedPlatform::iOS, true}, {WrappedPlatform::android, true},
               {WrappedPlatform::macOS, false}};
  for (const auto& c : cases) {
    auto platform = std::make_shared<PlatformWrapper>();
    platform->overrideWrappedPlatform(c.platform);
    AppAvailabilityChecker checker(db, platform);
    EXPECT_EQ(checker.canShare(), c.asks);
    const int before = m_host.calls();
    waitForTask(checker.refreshCache());
    EXPECT_EQ(m_host.calls() - before, c.asks ? 4 : 0);
    EXPECT_TRUE(checker.isFacebookAppInstalled()) << "failed questions keep the answer";
  }
}

}  // namespace
