#include "common/infrastructure/sessions/api/logout_all_sessions_except_current_one_api_call.h"

#include "common/infrastructure/http/api_exceptions.h"
#include "common/infrastructure/http/velmora_api_client.h"

LogoutAllSessionsExceptCurrentOneApiCall::LogoutAllSessionsExceptCurrentOneApiCall(
    std::shared_ptr<VelmoraApiClient> client)
    : m_client(std::move(client)) {}

QCoro::Task<> LogoutAllSessionsExceptCurrentOneApiCall::call() const {
  const QString reply = co_await m_client->doPost("session/logOutAllExceptCurrentOne");
  if (reply.trimmed().isEmpty()) throw UnknownApiException();
}
