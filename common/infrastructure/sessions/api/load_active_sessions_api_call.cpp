#include "common/infrastructure/sessions/api/load_active_sessions_api_call.h"

#include "common/infrastructure/http/velmora_api_client.h"
#include "common/infrastructure/sessions/api/active_session_api_mapper.h"

LoadActiveSessionsApiCall::LoadActiveSessionsApiCall(std::shared_ptr<VelmoraApiClient> client)
    : m_client(std::move(client)) {}

QCoro::Task<QList<ActiveSession>> LoadActiveSessionsApiCall::call() const {
  const QString body = co_await m_client->doGet("session/list");
  co_return ActiveSessionApiMapper().toDomainList(body);
}
