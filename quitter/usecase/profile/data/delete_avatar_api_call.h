/*
 * Offers one back end request as an awaitable call, sharing ownership of the HTTP client with its
 * other holders.
 */
#pragma once

#include <QCoro/QCoroTask>
#include <memory>

class VelmoraApiClient;

// Removes the account's avatar ("users/deleteImage").
class DeleteAvatarApiCall {
 public:
  explicit DeleteAvatarApiCall(std::shared_ptr<VelmoraApiClient> client);

  QCoro::Task<> launch() const;

 private:
  std::shared_ptr<VelmoraApiClient> m_client;
};
