#pragma once

#include <QCoro/QCoroTask>
#include <memory>

class VelmoraApiClient;

// Signs every other session of the account out on the back end
// ("session/logOutAllExceptCurrentOne").
class LogoutAllSessionsExceptCurrentOneApiCall {
 public:
  explicit LogoutAllSessionsExceptCurrentOneApiCall(std::shared_ptr<VelmoraApiClient> client);
  // A blank reply fails with UnknownApiException.
  QCoro::Task<> call() const;

 private:
  std::shared_ptr<VelmoraApiClient> m_client;
};
