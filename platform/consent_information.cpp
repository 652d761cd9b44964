#include "platform/consent_information.h"

#include "platform/preference_store.h"

ConsentInformation::ConsentInformation(std::shared_ptr<PreferenceStore> store)
    : m_store(std::move(store)) {}

QCoro::Task<> ConsentInformation::requestConsentInfoUpdate() {
  *m_answer = m_store->getBool(kAnswerKey);
  co_return;
}

bool ConsentInformation::isConsentFormAvailable() const { return true; }

ConsentStatus ConsentInformation::consentStatus() const {
  return *m_answer ? ConsentStatus::obtained : ConsentStatus::required;
}

std::optional<bool> ConsentInformation::personalisedAds() const { return *m_answer; }

QCoro::Task<bool> ConsentInformation::recordAnswer(bool personalisedAds) {
  const std::shared_ptr<std::optional<bool>> answer = m_answer;
  const bool written = co_await m_store->setBool(kAnswerKey, personalisedAds);
  if (written) *answer = personalisedAds;
  co_return written;
}

QCoro::Task<> ConsentInformation::reset() {
  const std::shared_ptr<std::optional<bool>> answer = m_answer;
  co_await m_store->remove(kAnswerKey);
  answer->reset();
}
