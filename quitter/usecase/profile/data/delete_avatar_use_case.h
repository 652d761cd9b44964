#pragma once

#include <QCoro/QCoroTask>
#include <memory>

class CredentialsDatabase;
class DeleteAvatarApiCall;
class Scheduler;
class TimeProvider;
class UserAvatarDatabase;

// Removes the user's avatar: signed out the picture kept on this device; signed in the account's
// picture on the back end, then from the stored account, in at least a second (a failure is
// reported once that second has passed).
class DeleteAvatarUseCase {
 public:
  struct Services {
    std::shared_ptr<CredentialsDatabase> credentials;
    std::shared_ptr<UserAvatarDatabase> userAvatar;
    std::shared_ptr<DeleteAvatarApiCall> api;
    std::shared_ptr<TimeProvider> clock;
    std::shared_ptr<Scheduler> scheduler;
  };

  explicit DeleteAvatarUseCase(Services services);

  QCoro::Task<> launch();

 private:
  Services m_services;
};
