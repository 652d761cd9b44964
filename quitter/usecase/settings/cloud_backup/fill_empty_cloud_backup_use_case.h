#pragma once

#include <QCoro/QCoroTask>
#include <memory>

class LoadPrivateProfileApiCall;
class SessionProvider;

// At start-up: when the signed-in account keeps no quit data online yet, posts the local ones.
class FillEmptyCloudBackupUseCase {
 public:
  FillEmptyCloudBackupUseCase(std::shared_ptr<SessionProvider> session,
                              std::shared_ptr<LoadPrivateProfileApiCall> profile);

  // Nothing without an account (not even the profile is asked for). Failures reach the caller.
  QCoro::Task<> launch() const;

 private:
  std::shared_ptr<SessionProvider> m_session;
  std::shared_ptr<LoadPrivateProfileApiCall> m_profile;
};
