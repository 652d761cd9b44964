#pragma once

#include <memory>

class FirebaseRemoteConfigWrapper;

// The remote switch of the link to the product's Strava club.
class StravaRemoteConfig {
 public:
  explicit StravaRemoteConfig(std::shared_ptr<FirebaseRemoteConfigWrapper> wrapper);

  bool isStravaClubLinkEnabled() const;

 private:
  std::shared_ptr<FirebaseRemoteConfigWrapper> m_wrapper;
};
