#include "platform/consent_information.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/preference_store.h"
#include "testing/wait_for_task.h"

namespace {

TEST(ConsentInformationTest, AnAnswerIsKeptAndAWriteOutlivingTheServiceChangesOnlyTheStore) {
  QTemporaryDir dir;
  auto store = std::make_shared<PreferenceStore>(dir.filePath("prefs.sqlite"));
  {
    ConsentInformation consent(store);
    EXPECT_EQ(consent.consentStatus(), ConsentStatus::required);
    EXPECT_TRUE(waitForTask(consent.recordAnswer(false)));
    EXPECT_EQ(consent.personalisedAds(), false);
    EXPECT_EQ(consent.consentStatus(), ConsentStatus::obtained);
  }
  auto gone = std::make_unique<ConsentInformation>(store);
  QCoro::Task<bool> recording = gone->recordAnswer(true);
  gone.reset();
  // Most likely made where the gone service was: a write into the gone one would show here.
  const auto next = std::make_unique<ConsentInformation>(store);
  EXPECT_TRUE(waitForTask(std::move(recording)));
  EXPECT_EQ(next->personalisedAds(), std::nullopt) << "only the store took the answer";
  EXPECT_EQ(store->getBool(ConsentInformation::kAnswerKey), true);
  waitForTask(std::make_unique<ConsentInformation>(store)->reset());
  ConsentInformation later(store);
  waitForTask(later.requestConsentInfoUpdate());
  EXPECT_EQ(later.personalisedAds(), std::nullopt);
}

}  // namespace
