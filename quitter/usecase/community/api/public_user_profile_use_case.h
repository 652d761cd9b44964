#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include "quitter/usecase/community/api/public_user_profile.h"

// Loads a member's public profile from the back end into PublicUsersProfileCache (a factory in
// the registry, registered by the community feature). An HTTP error status means the member does
// not exist: MissingUserException; no connection: OfflineException.
class PublicUserProfileUseCase {
 public:
  virtual ~PublicUserProfileUseCase() = default;
  virtual QCoro::Task<PublicUserProfile> launch(QString nick) = 0;
};
