/*
 * Drives the consent manager through a real form on a test screen. An offer is started without
 * waiting for its end, because its task stays suspended while the form is open; the tests then
 * look at the top page, tap a button and wait for the kept task. The consent service is the
 * ordinary one with a counter and a switch that makes its update fail.
 */
#include "quitter/usecase/ads/stored_ads_consent_manager.h"

#include <gtest/gtest.h>

#include "common/widget/button/app_button.h"
#include "platform/consent_information.h"
#include "quitter/usecase/ads/ads_test_support.h"
#include "testing/common/screen_fixture.h"

namespace {

// Seconds in a day, the unit that sinceFirstRun is given in.
constexpr qint64 kConsentDay = 86400;

// The consent service of the desktop, or one that cannot be asked.
class ReachableConsentInformation : public ConsentInformation {
 public:
  using ConsentInformation::ConsentInformation;
  QCoro::Task<> requestConsentInfoUpdate() override {
    // Counted before the throw, so failed attempts are included.
    ++updates;
    if (unreachable) throw std::runtime_error("consent service unreachable");
    co_await ConsentInformation::requestConsentInfoUpdate();
  }
  bool unreachable = false;
  int updates = 0;
};

class StoredAdsConsentManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ServiceRegistry::instance().reset();
    services = std::make_unique<AdsTestServices>();
    information = std::make_shared<ReachableConsentInformation>(services->preferences);
    // The manager shares the information object with the fixture, which lets a test make the
    // service unreachable after construction.
    manager = std::make_shared<StoredAdsConsentManager>(information, services->runs,
                                                        AdsRemoteConfig(services->wrapper));
  }
  void TearDown() override {
    manager.reset();
    information.reset();
    fixture.reset();
    ServiceRegistry::instance().reset();
    services.reset();
  }

  // Starts the automatic offer; true when the form came up.
  bool offerShowsTheForm() {
    // The task is kept in a member because it outlives this call when a form is open.
    pending = manager->showConsentFormIfRequired(fixture->screen);
    ScreenFixture::settle();
    return fixture->topPage() != fixture->screen;
  }
  // Taps the form's button; the tap closes the form, which takes its other buttons with it.
  void answer(const char* button) {
    AppButton* target = nullptr;
    // The search finishes before the click, since the click destroys buttons that the list still
    // points to.
    for (auto* candidate : fixture->window.findChildren<AppButton*>()) {
      if (candidate->text() == button) target = candidate;
    }
    ASSERT_NE(target, nullptr) << button;
    fixture->click(target);
    // Recording the answer happens after the form closes, so the stored value may be read only
    // once this task has ended.
    waitForTask(std::move(pending));
  }

  std::unique_ptr<AdsTestServices> services;
  std::shared_ptr<ReachableConsentInformation> information;
  std::shared_ptr<StoredAdsConsentManager> manager;
  std::unique_ptr<ScreenFixture> fixture = std::make_unique<ScreenFixture>();
  QCoro::Task<> pending;
};

}  // namespace

TEST_F(StoredAdsConsentManagerTest, TheFormIsOfferedFromTheRemoteNumberOfDaysOn) {
  // One second short of two days, 172799 seconds, offers nothing; the next offer, at exactly
  // 172800, shows the form.
  services->sinceFirstRun(2 * kConsentDay - 1);
  EXPECT_FALSE(offerShowsTheForm());
  waitForTask(std::move(pending));
  // Zero updates prove that the day check comes before any request to the service.
  EXPECT_EQ(information->updates, 0);
  services->sinceFirstRun(2 * kConsentDay);
  EXPECT_TRUE(offerShowsTheForm());
  answer("Accept");
  EXPECT_EQ(manager->getConsentStatus(), ConsentStatus::obtained);
  EXPECT_EQ(services->preferences->getBool(ConsentInformation::kAnswerKey), true);
  // Answered: not offered again.
  EXPECT_FALSE(offerShowsTheForm());
}

TEST_F(StoredAdsConsentManagerTest, DecliningIsKeptAndTheSettingsReopenTheForm) {
  services->sinceFirstRun(3 * kConsentDay);
  ASSERT_TRUE(offerShowsTheForm());
  answer("No");
  // The refusal is stored as false, which differs from having no stored answer.
  EXPECT_EQ(services->preferences->getBool(ConsentInformation::kAnswerKey), false);
  // A form stays available after an answer, which is what lets the settings open it again.
  EXPECT_TRUE(waitForTask(manager->isConsentFormAvailable()));
  pending = manager->showConsentForm(fixture->screen);
  ScreenFixture::settle();
  ASSERT_NE(fixture->topPage(), fixture->screen);
  answer("Accept");
  EXPECT_EQ(services->preferences->getBool(ConsentInformation::kAnswerKey), true);
}

TEST_F(StoredAdsConsentManagerTest, AnUnreachableServiceOffersNoForm) {
  information->unreachable = true;
  services->sinceFirstRun(3 * kConsentDay);
  EXPECT_FALSE(waitForTask(manager->isConsentFormAvailable()));
  EXPECT_FALSE(offerShowsTheForm());
  waitForTask(std::move(pending));
  // The failed update leaves the status as it was, so the question is still open.
  EXPECT_EQ(manager->getConsentStatus(), ConsentStatus::required);
}
