#include "quitter/usecase/live_sessions/api/live_sessions_remote_config.h"

#include "quitter/remote_config/firebase_remote_config_wrapper.h"

LiveSessionsRemoteConfig::LiveSessionsRemoteConfig(
    std::shared_ptr<FirebaseRemoteConfigWrapper> wrapper)
    : m_wrapper(std::move(wrapper)) {}

bool LiveSessionsRemoteConfig::isLiveSessionsEnabled() const {
  return m_wrapper->getLiveSessionsEnabled();
}
