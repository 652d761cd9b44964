#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>
#include <memory>

class ChooseNickApiCall;
class CredentialsDatabase;
class PublicUserProfileUseCase;
class PublicUsersProfileCache;

// Gives the signed-in account its nick (trimmed) and keeps it in the session; then refreshes
// the account's public profile in the background.
class ChooseNickUseCase {
 public:
  ChooseNickUseCase(std::shared_ptr<ChooseNickApiCall> apiCall,
                    std::shared_ptr<CredentialsDatabase> credentials,
                    std::function<std::shared_ptr<PublicUserProfileUseCase>()> profileUseCase,
                    std::shared_ptr<PublicUsersProfileCache> cache);
  // The request's failures (NickExistingException for a taken nick).
  QCoro::Task<> launch(QString nick) const;

 private:
  std::shared_ptr<ChooseNickApiCall> m_apiCall;
  std::shared_ptr<CredentialsDatabase> m_credentials;
  std::function<std::shared_ptr<PublicUserProfileUseCase>()> m_profileUseCase;
  std::shared_ptr<PublicUsersProfileCache> m_cache;
};
