#include "common/infrastructure/sessions/api/logout_session_by_id_api_call.h"

#include "common/infrastructure/http/api_exceptions.h"
#include "common/infrastructure/http/velmora_api_client.h"

LogoutSessionByIdApiCall::LogoutSessionByIdApiCall(std::shared_ptr<VelmoraApiClient> client)
    : m_client(std::move(client)) {}

QCoro::Task<> LogoutSessionByIdApiCall::call(QString jwtId) const {
  RequestParameters parameters;
  parameters.set("jwtId", jwtId);
  const QString reply = co_await m_client->doPost("session/logOutById", parameters);
  if (reply.trimmed().isEmpty()) throw UnknownApiException();
}
