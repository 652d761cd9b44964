#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

#include "quitter/usecase/profile/data/profile_visibility.h"

class CredentialsDatabase;
class PublicUsersProfileCache;
class SavePrivateProfileApiCall;
class TimeProvider;

// Saves the account's location, bio and visibility, then the new texts into the cached public
// profile of the account's nick (when it is cached).
class SavePrivateProfileUseCase {
 public:
  SavePrivateProfileUseCase(std::shared_ptr<SavePrivateProfileApiCall> api,
                            std::shared_ptr<CredentialsDatabase> credentials,
                            std::shared_ptr<PublicUsersProfileCache> profiles,
                            std::shared_ptr<TimeProvider> clock);

  // Signed out: UserNotLoggedInException, nothing sent.
  QCoro::Task<> launch(QString location, QString bio, ProfileVisibility visibility);

 private:
  std::shared_ptr<SavePrivateProfileApiCall> m_api;
  std::shared_ptr<CredentialsDatabase> m_credentials;
  std::shared_ptr<PublicUsersProfileCache> m_profiles;
  std::shared_ptr<TimeProvider> m_clock;
};
