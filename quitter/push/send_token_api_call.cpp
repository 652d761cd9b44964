#include "quitter/push/send_token_api_call.h"

#include "common/infrastructure/http/request_parameters.h"
#include "common/infrastructure/http/velmora_api_client.h"

SendTokenApiCall::SendTokenApiCall(std::shared_ptr<VelmoraApiClient> client)
    : m_client(std::move(client)) {}

QCoro::Task<> SendTokenApiCall::launch(QString token, QString deviceId, QString deviceName) {
  RequestParameters parameters{
      {"registrationId", token}, {"soma", deviceId}, {"deviceName", deviceName}, {"v", "1"}};
  co_await m_client->doPost(kPath, parameters);
}
