#pragma once

// The remote switch of product-analytics tracking, from the registry's remote configuration.
class AmplitudeTrackingEnabledRemoteConfig {
 public:
  bool isAmplitudeTrackingEnabled() const;
};
