#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <memory>

#include "quitter/usecase/community/api/public_user_profile.h"

class TimeProvider;
class VelmoraApiClient;

// "bios": the public profiles of a room's recent writers.
class ListProfilesApiCall {
 public:
  ListProfilesApiCall(std::shared_ptr<VelmoraApiClient> client,
                      std::shared_ptr<TimeProvider> timeProvider);

  // Decoded in a background worker. The client's failures; DartJsonException for a reply that is
  // not a list of profiles.
  QCoro::Task<QList<PublicUserProfile>> launch(QString roomCode) const;

 private:
  std::shared_ptr<VelmoraApiClient> m_client;
  std::shared_ptr<TimeProvider> m_timeProvider;
};
