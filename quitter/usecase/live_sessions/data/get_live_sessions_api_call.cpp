#include "quitter/usecase/live_sessions/data/get_live_sessions_api_call.h"

#include "common/infrastructure/http/velmora_api_client.h"
#include "quitter/usecase/live_sessions/data/live_session_api_mapper.h"

GetLiveSessionsApiCall::GetLiveSessionsApiCall(std::shared_ptr<VelmoraApiClient> client)
    : m_client(std::move(client)) {}

QCoro::Task<std::vector<LiveSession>> GetLiveSessionsApiCall::launch() {
  RequestParameters parameters;
  const QString body = co_await m_client->doGet(kPath, parameters, false);
  co_return LiveSessionApiMapper().toDomainList(body);
}
