#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

#include "quitter/usecase/community/api/public_user_profile.h"

class TimeProvider;
class VelmoraApiClient;

// "users/loadPublicProfileV3": one member's public profile.
class PublicUserProfileApi {
 public:
  PublicUserProfileApi(std::shared_ptr<VelmoraApiClient> client,
                       std::shared_ptr<TimeProvider> timeProvider);

  // The client's failures; DartJsonException for a reply that is not a profile.
  QCoro::Task<PublicUserProfile> fetchUserProfile(QString nick) const;

 private:
  std::shared_ptr<VelmoraApiClient> m_client;
  std::shared_ptr<TimeProvider> m_timeProvider;
};
