#include "quitter/push/send_token_use_case.h"

#include "common/infrastructure/device_info/device_info_wrapper.h"
#include "common/infrastructure/http/session_provider.h"
#include "common/infrastructure/udid/flutter_udid_wrapper.h"
#include "quitter/push/firebase_token_database.h"
#include "quitter/push/send_token_api_call.h"

SendTokenUseCase::SendTokenUseCase(std::shared_ptr<SessionProvider> session,
                                   std::shared_ptr<FirebaseTokenDatabase> tokens,
                                   std::shared_ptr<DeviceInfoWrapper> deviceInfo,
                                   std::shared_ptr<FlutterUdidWrapper> udid,
                                   std::shared_ptr<SendTokenApiCall> call)
    : m_session(std::move(session)),
      m_tokens(std::move(tokens)),
      m_deviceInfo(std::move(deviceInfo)),
      m_udid(std::move(udid)),
      m_call(std::move(call)) {}

QCoro::Task<> SendTokenUseCase::launch() {
  if (!m_session->accessToken()) co_return;
  const std::optional<QString> token = m_tokens->load();
  if (!token) co_return;
  const QString deviceName = co_await m_deviceInfo->deviceInfo();
  const QString deviceId = co_await m_udid->udid();
  co_await m_call->launch(*token, deviceId, deviceName);
}
