#include "quitter/analytics/amplitude_tracking_enabled_remote_config.h"

#include "platform/service_registry.h"
#include "quitter/remote_config/firebase_remote_config_wrapper.h"

bool AmplitudeTrackingEnabledRemoteConfig::isAmplitudeTrackingEnabled() const {
  return getIt<FirebaseRemoteConfigWrapper>()->getAmplitudeTrackingEnabled();
}
