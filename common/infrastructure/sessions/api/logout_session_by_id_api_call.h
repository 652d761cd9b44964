#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

class VelmoraApiClient;

// Signs one of the account's sessions out on the back end ("session/logOutById").
class LogoutSessionByIdApiCall {
 public:
  explicit LogoutSessionByIdApiCall(std::shared_ptr<VelmoraApiClient> client);
  // A blank reply fails with UnknownApiException.
  QCoro::Task<> call(QString jwtId) const;

 private:
  std::shared_ptr<VelmoraApiClient> m_client;
};
