/*
 * Posts the new password as the parameter `newPassword` and finishes when the client's call does;
 * nothing is caught here, so a failure reaches whoever awaits it.
 */
#include "quitter/usecase/settings/account/change_password_api_call.h"

#include "common/infrastructure/http/request_parameters.h"
#include "common/infrastructure/http/velmora_api_client.h"

ChangePasswordApiCall::ChangePasswordApiCall(std::shared_ptr<VelmoraApiClient> client)
    : m_client(std::move(client)) {}

QCoro::Task<> ChangePasswordApiCall::launch(QString newPassword) const {
  RequestParameters parameters;
  parameters.set(QStringLiteral("newPassword"), newPassword);
  co_await m_client->doPost(QStringLiteral("users/changePassword"), parameters);
}
