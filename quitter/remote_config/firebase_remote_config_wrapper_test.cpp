#include "quitter/remote_config/firebase_remote_config_wrapper.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <functional>

#include "platform/http_remote_config.h"
#include "testing/fake_backend.h"
#include "testing/fake_crash_reporter.h"
#include "testing/fake_remote_config.h"
#include "testing/qt_printers.h"
#include "testing/wait_for_task.h"

namespace {

struct GetterDefault {
  const char* key;
  std::function<QJsonValue(const FirebaseRemoteConfigWrapper&)> getter;
  QJsonValue expected;
};

const std::vector<GetterDefault>& getterDefaults() {
  using W = FirebaseRemoteConfigWrapper;
  static const std::vector<GetterDefault> table = {
      {"ads_consent_days_until_show_form", &W::getDaysUntilShowConsentForm, 2},
      {"ads_days_until_first_interstitial", &W::getDaysUntilFirstInterstitialAd, 2},
      {"ads_interstitial_cap_minutes", &W::getInterstitialCapMinutes, 240},
      {"ads_interstitial_expiration_minutes", &W::getInterstitialExpirationMinutes, 50},
      {"onboarding_show_signup", &W::getOnboardingShowSignUp, false},
      {"onboarding_show_month_maths", &W::getOnboardingShowMonthMaths, true},
      {"amplitude_tracking_enabled", &W::getAmplitudeTrackingEnabled, false},
      {"amazon_books_enabled", &W::getAmazonBooksEnabled, false},
      {"strava_club_link_enabled", &W::getStravaClubLinkEnabled, false},
      {"live_sessions_enabled", &W::getLiveSessionsEnabled, false},
      {"quitlines_ssb_enabled", &W::getQuitlinesSsbEnabled, true},
      {"quitlines_ssb_onboarding", &W::getQuitlinesSsbOnOnboarding, false},
  };
  return table;
}

class RemoteConfigWrapperTest : public ::testing::Test {
 protected:
  FirebaseRemoteConfigWrapper wrapperAt(const QString& address) const {
    return FirebaseRemoteConfigWrapper(std::make_shared<HttpRemoteConfig>(address));
  }
  QString address() const { return backend.baseAddress() + "/remote_config"; }

  FakeBackend backend;
  std::shared_ptr<FakeCrashReporter> crashes = FakeCrashReporter::install();
};

TEST_F(RemoteConfigWrapperTest, OfflineFirstLaunchGivesTheDefaults) {
  FirebaseRemoteConfigWrapper wrapper = wrapperAt({});
  for (const GetterDefault& row : getterDefaults()) {
    EXPECT_EQ(row.getter(wrapper), row.expected) << row.key << " before init";
  }
  waitForTask(wrapper.init());
  for (const GetterDefault& row : getterDefaults()) {
    EXPECT_EQ(row.getter(wrapper), row.expected) << row.key;
    EXPECT_EQ(FirebaseRemoteConfigWrapper::defaults().value(row.key), row.expected) << row.key;
  }
  EXPECT_EQ(static_cast<size_t>(FirebaseRemoteConfigWrapper::defaults().size()),
            getterDefaults().size());
  EXPECT_EQ(crashes->logLines,
            (QStringList{"Error running FirebaseRemoteConfig.fetchAndActivate()",
                         "Error running FirebaseRemoteConfig.fetch() + "
                         "FirebaseRemoteConfig.activate()",
                         "FirebaseRemoteConfig.activate() executed successfully"}));
  EXPECT_TRUE(crashes->records.isEmpty());
}

TEST_F(RemoteConfigWrapperTest, AValueFetchedAtInitIsActiveInTheSameRun) {
  backend.remoteConfig = {{"live_sessions_enabled", true}, {"ads_interstitial_cap_minutes", 30}};
  FirebaseRemoteConfigWrapper wrapper = wrapperAt(address());
  waitForTask(wrapper.init());
  EXPECT_TRUE(wrapper.getLiveSessionsEnabled());
  EXPECT_EQ(wrapper.getInterstitialCapMinutes(), 30);
  EXPECT_EQ(crashes->logLines,
            QStringList{"FirebaseRemoteConfig.fetchAndActivate() executed successfully"});
}

TEST_F(RemoteConfigWrapperTest, AValueFetchedByUpdateIsActiveOnlyAfterTheNextInit) {
  FirebaseRemoteConfigWrapper firstRun = wrapperAt(address());
  waitForTask(firstRun.init());
  backend.remoteConfig = {{"live_sessions_enabled", true}};
  waitForTask(firstRun.update());
  EXPECT_FALSE(firstRun.getLiveSessionsEnabled()) << "fetched, not activated";

  // The next start is offline: what update() fetched is activated all the same.
  FirebaseRemoteConfigWrapper nextRun = wrapperAt(address());
  EXPECT_FALSE(nextRun.getLiveSessionsEnabled()) << "before init";
  backend.answerNextStatus("remote_config", 503);
  backend.answerNextStatus("remote_config", 503);
  waitForTask(nextRun.init());
  EXPECT_TRUE(nextRun.getLiveSessionsEnabled());
}

TEST_F(RemoteConfigWrapperTest, EachFailurePathEndsInItsLogLines) {
  struct Case {
    const char* what;
    bool failFetch;
    bool failActivate;
    QStringList calls;
    QStringList logLines;
    bool recorded;
  };
  const Case cases[] = {
      {"all well",
       false,
       false,
       {"setDefaults", "fetchAndActivate", "fetch", "activate"},
       {"FirebaseRemoteConfig.fetchAndActivate() executed successfully"},
       false},
      {"offline",
       true,
       false,
       {"setDefaults", "fetchAndActivate", "fetch", "fetch", "activate"},
       {"Error running FirebaseRemoteConfig.fetchAndActivate()",
        "Error running FirebaseRemoteConfig.fetch() + FirebaseRemoteConfig.activate()",
        "FirebaseRemoteConfig.activate() executed successfully"},
       false},
      {"activation broken",
       false,
       true,
       {"setDefaults", "fetchAndActivate", "fetch", "activate", "fetch", "activate", "activate"},
       {"Error running FirebaseRemoteConfig.fetchAndActivate()",
        "FirebaseRemoteConfig.fetch() executed successfully",
        "Error running FirebaseRemoteConfig.fetch() + FirebaseRemoteConfig.activate()",
        "Error running FirebaseRemoteConfig.activate()"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    crashes->logLines.clear();
    crashes->records.clear();
    auto remote = std::make_shared<FakeRemoteConfig>();
    remote->failFetch = c.failFetch;
    remote->failActivate = c.failActivate;
    FirebaseRemoteConfigWrapper wrapper(remote);
    EXPECT_NO_THROW(waitForTask(wrapper.init()));
    EXPECT_EQ(remote->calls, c.calls);
    EXPECT_EQ(crashes->logLines, c.logLines);
    ASSERT_EQ(crashes->records.size(), c.recorded ? 1 : 0);
    if (c.recorded) {
      EXPECT_FALSE(crashes->records[0].fatal);
      EXPECT_EQ(crashes->records[0].reason, "Error running FirebaseRemoteConfig.activate()");
    }
  }
}

TEST_F(RemoteConfigWrapperTest, RemoteTextsAreReadAsTheirTypeOrFallBackToTheDefault) {
  struct Case {
    QJsonValue remote;
    int cap;
    bool liveSessions;
  };
  const Case cases[] = {
      {30, 30, true},
      {QString("45"), 45, false},
      {QString(" 7 "), 7, false},
      {QString("abc"), 240, false},
      {QString("true"), 240, true},
      {QString("1"), 1, true},
      {true, 240, true},
      {0, 0, false},
      {QString("off"), 240, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QJsonDocument(QJsonObject{{"v", c.remote}}).toJson().toStdString());
    auto remote = std::make_shared<FakeRemoteConfig>();
    remote->remoteValues = {{"ads_interstitial_cap_minutes", c.remote},
                            {"live_sessions_enabled", c.remote}};
    FirebaseRemoteConfigWrapper wrapper(remote);
    waitForTask(wrapper.init());
    EXPECT_EQ(wrapper.getInterstitialCapMinutes(), c.cap);
    EXPECT_EQ(wrapper.getLiveSessionsEnabled(), c.liveSessions);
  }
}

}  // namespace
