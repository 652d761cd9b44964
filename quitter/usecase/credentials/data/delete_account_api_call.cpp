#include "quitter/usecase/credentials/data/delete_account_api_call.h"

#include <QDebug>

#include "common/infrastructure/http/velmora_api_client.h"
#include "quitter/usecase/credentials/api/credentials_log.h"

DeleteAccountApiCall::DeleteAccountApiCall(std::shared_ptr<VelmoraApiClient> client)
    : m_client(std::move(client)) {}

QCoro::Task<> DeleteAccountApiCall::launch(std::optional<QString> password) const {
  QString reply;
  if (password) {
    RequestParameters parameters;
    parameters.set("password", *password);
    reply = co_await m_client->doPost("users/disable", parameters);
  } else {
    reply = co_await m_client->doPost("users/checkPasswordRequiredToDisable");
  }
  qCDebug(lcCredentials).noquote() << "Delete account API call returned " + reply;
  if (reply.trimmed().isEmpty()) throw PasswordNeededException();
}
