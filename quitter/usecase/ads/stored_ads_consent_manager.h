#pragma once

#include <memory>

#include "quitter/usecase/ads/ads_remote_config.h"
#include "quitter/usecase/ads/api/ads_consent_manager.h"

class AppRunTracker;

// The consent form over the consent service, offered by itself some days after the first run
// and always from the settings; every failure of the service is swallowed. Each request keeps
// the manager alive until it ends.
class StoredAdsConsentManager : public AdsConsentManager,
                                public std::enable_shared_from_this<StoredAdsConsentManager> {
 public:
  StoredAdsConsentManager(std::shared_ptr<ConsentInformation> information,
                          std::shared_ptr<AppRunTracker> runs, AdsRemoteConfig remoteConfig);

  QCoro::Task<> showConsentFormIfRequired(QWidget* context) override;
  QCoro::Task<bool> isConsentFormAvailable() override;
  QCoro::Task<> showConsentForm(QWidget* context) override;
  ConsentStatus getConsentStatus() const override;

 private:
  QCoro::Task<> askAndKeep(QWidget* context);

  std::shared_ptr<ConsentInformation> m_information;
  std::shared_ptr<AppRunTracker> m_runs;
  AdsRemoteConfig m_remoteConfig;
};
