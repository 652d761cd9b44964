/*
 * Posts the two parts of a name through the shared API client.
 */
#include "quitter/usecase/settings/account/save_name_api_call.h"

#include "common/infrastructure/http/request_parameters.h"
#include "common/infrastructure/http/velmora_api_client.h"

SaveNameApiCall::SaveNameApiCall(std::shared_ptr<VelmoraApiClient> client)
    : m_client(std::move(client)) {}

QCoro::Task<> SaveNameApiCall::launch(QString firstName, QString lastName) const {
  RequestParameters parameters;
  // Both parameters are set even when a part is empty, so clearing a name takes the same path.
  parameters.set(QStringLiteral("firstName"), firstName);
  parameters.set(QStringLiteral("lastName"), lastName);
  co_await m_client->doPost(QStringLiteral("users/saveName"), parameters);
}
