#pragma once

#include <memory>

class FirebaseRemoteConfigWrapper;

// The live sessions' remote switch.
class LiveSessionsRemoteConfig {
 public:
  explicit LiveSessionsRemoteConfig(std::shared_ptr<FirebaseRemoteConfigWrapper> wrapper);
  virtual ~LiveSessionsRemoteConfig() = default;

  virtual bool isLiveSessionsEnabled() const;

 private:
  std::shared_ptr<FirebaseRemoteConfigWrapper> m_wrapper;
};
