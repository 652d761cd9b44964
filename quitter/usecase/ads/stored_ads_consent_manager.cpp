/*
 * Decides when the consent form may appear and passes its answer to the consent service. The
 * automatic offer and the one from the settings both refresh the consent information first, then
 * check that a form exists and that the calling widget is still alive, and end in askAndKeep. The
 * automatic one also needs enough days since the first run and a status of required.
 */
#include "quitter/usecase/ads/stored_ads_consent_manager.h"

#include <QPointer>
#include <chrono>

#include "quitter/infrastructure/app_run_tracker.h"
#include "quitter/usecase/ads/ads_consent_form.h"
#include "quitter/usecase/ads/ads_log.h"

StoredAdsConsentManager::StoredAdsConsentManager(std::shared_ptr<ConsentInformation> information,
                                                 std::shared_ptr<AppRunTracker> runs,
                                                 AdsRemoteConfig remoteConfig)
    : m_information(std::move(information)),
      m_runs(std::move(runs)),
      m_remoteConfig(std::move(remoteConfig)) {}

QCoro::Task<> StoredAdsConsentManager::showConsentFormIfRequired(QWidget* context) {
  // The coroutine's frame holds this reference across its suspensions, so the members stay valid
  // if the other owners let go meanwhile.
  const auto keepAlive = shared_from_this();
  const auto seconds =
      std::chrono::duration_cast<std::chrono::seconds>(m_runs->timeSinceFirstRun()).count();
  // Two days give 172800 seconds: at 172799 the task ends without contacting the service, at
  // 172800 it goes on. The qint64 keeps the product from overflowing an int.
  if (seconds < qint64(m_remoteConfig.daysUntilShowConsentForm()) * 86400) co_return;
  // The widget can be destroyed while the update is awaited; the QPointer then turns null.
  const QPointer<QWidget> over(context);
  try {
    co_await m_information->requestConsentInfoUpdate();
    if (m_information->consentStatus() != ConsentStatus::required) co_return;
    if (!m_information->isConsentFormAvailable() || !over) co_return;
    co_await askAndKeep(over);
  } catch (const std::exception& failure) {
    qCDebug(lcAds) << "Consent form not shown:" << failure.what();
  }
}

QCoro::Task<bool> StoredAdsConsentManager::isConsentFormAvailable() {
  const auto keepAlive = shared_from_this();
  try {
    co_await m_information->requestConsentInfoUpdate();
    co_return m_information->isConsentFormAvailable();
  } catch (const std::exception& failure) {
    qCDebug(lcAds) << "Consent information not updated:" << failure.what();
    co_return false;
  }
}

QCoro::Task<> StoredAdsConsentManager::showConsentForm(QWidget* context) {
  const auto keepAlive = shared_from_this();
  const QPointer<QWidget> over(context);
  try {
    co_await m_information->requestConsentInfoUpdate();
    // The status is not looked at here, so a user who has already answered can change the answer.
    if (!m_information->isConsentFormAvailable() || !over) co_return;
    co_await askAndKeep(over);
  } catch (const std::exception& failure) {
    qCDebug(lcAds) << "Consent form not shown:" << failure.what();
  }
}

ConsentStatus StoredAdsConsentManager::getConsentStatus() const {
  return m_information->consentStatus();
}

QCoro::Task<> StoredAdsConsentManager::askAndKeep(QWidget* context) {
  const std::optional<bool> personalised = co_await AdsConsentForm::ask(context);
  // This tests whether there is an answer, not its value: a refusal is recorded too, while a form
  // that yields no answer records nothing.
  if (personalised) co_await m_information->recordAnswer(*personalised);
}
