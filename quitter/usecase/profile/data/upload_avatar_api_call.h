#pragma once

#include <QCoro/QCoroTask>
#include <QImage>
#include <memory>

class VelmoraApiClient;

// Sends the (already scaled) picture as the account's avatar.
class UploadAvatarApiCall {
 public:
  explicit UploadAvatarApiCall(std::shared_ptr<VelmoraApiClient> client);

  QCoro::Task<> launch(QImage picture) const;

 private:
  std::shared_ptr<VelmoraApiClient> m_client;
};
