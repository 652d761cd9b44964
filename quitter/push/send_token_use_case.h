#pragma once

#include <QCoro/QCoroTask>
#include <memory>

class DeviceInfoWrapper;
class FirebaseTokenDatabase;
class FlutterUdidWrapper;
class SendTokenApiCall;
class SessionProvider;

// Sends the stored push token with the device's name and identifier, for a signed-in account.
class SendTokenUseCase {
 public:
  SendTokenUseCase(std::shared_ptr<SessionProvider> session,
                   std::shared_ptr<FirebaseTokenDatabase> tokens,
                   std::shared_ptr<DeviceInfoWrapper> deviceInfo,
                   std::shared_ptr<FlutterUdidWrapper> udid, std::shared_ptr<SendTokenApiCall> call);

  // Nothing without a signed-in account or a token.
  QCoro::Task<> launch();

 private:
  std::shared_ptr<SessionProvider> m_session;
  std::shared_ptr<FirebaseTokenDatabase> m_tokens;
  std::shared_ptr<DeviceInfoWrapper> m_deviceInfo;
  std::shared_ptr<FlutterUdidWrapper> m_udid;
  std::shared_ptr<SendTokenApiCall> m_call;
};
