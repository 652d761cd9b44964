#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

class VelmoraApiClient;

// Sets a new password for the signed-in account ("users/changePassword").
class ChangePasswordApiCall {
 public:
  explicit ChangePasswordApiCall(std::shared_ptr<VelmoraApiClient> client);
  QCoro::Task<> launch(QString newPassword) const;

 private:
  std::shared_ptr<VelmoraApiClient> m_client;
};
