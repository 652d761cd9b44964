#pragma once

#include <QCoro/QCoroTask>
#include <memory>

class VelmoraApiClient;

// Ends this device's session on the back end ("session/logOut"); the reply is not read.
class LogoutApiCall {
 public:
  explicit LogoutApiCall(std::shared_ptr<VelmoraApiClient> client);

  QCoro::Task<> launch() const;

 private:
  std::shared_ptr<VelmoraApiClient> m_client;
};
