#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

class VelmoraApiClient;

// Registers the device's push token with the back end ("newPushFCM").
class SendTokenApiCall {
 public:
  static constexpr const char* kPath = "newPushFCM";

  explicit SendTokenApiCall(std::shared_ptr<VelmoraApiClient> client);

  // The reply's body is not used.
  QCoro::Task<> launch(QString token, QString deviceId, QString deviceName);

 private:
  std::shared_ptr<VelmoraApiClient> m_client;
};
