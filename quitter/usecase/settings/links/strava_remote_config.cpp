/*
 * Answers whether the Strava club link is switched on, by asking the shared remote config wrapper
 * each time.
 */
#include "quitter/usecase/settings/links/strava_remote_config.h"

#include "quitter/remote_config/firebase_remote_config_wrapper.h"

StravaRemoteConfig::StravaRemoteConfig(std::shared_ptr<FirebaseRemoteConfigWrapper> wrapper)
    : m_wrapper(std::move(wrapper)) {}

bool StravaRemoteConfig::isStravaClubLinkEnabled() const {
  return m_wrapper->getStravaClubLinkEnabled();
}
