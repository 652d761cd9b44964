#pragma once

#include <QCoro/QCoroTask>
#include <memory>

class VelmoraApiClient;

// "users/canChangeNick": whether the signed-in account may still change its nick.
class CanChangeNickApiCall {
 public:
  explicit CanChangeNickApiCall(std::shared_ptr<VelmoraApiClient> client);
  // True only when the reply's "canChangeNick" is the boolean true; the client's failures, and
  // DartJsonException for a reply that is not an object.
  QCoro::Task<bool> launch() const;

 private:
  std::shared_ptr<VelmoraApiClient> m_client;
};
