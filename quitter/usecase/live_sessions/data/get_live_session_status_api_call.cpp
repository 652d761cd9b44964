#include "quitter/usecase/live_sessions/data/get_live_session_status_api_call.h"

#include "common/infrastructure/http/velmora_api_client.h"
#include "quitter/usecase/live_sessions/data/live_session_status_api_mapper.h"

GetLiveSessionStatusApiCall::GetLiveSessionStatusApiCall(std::shared_ptr<VelmoraApiClient> client)
    : m_client(std::move(client)) {}

QCoro::Task<LiveSessionStatus> GetLiveSessionStatusApiCall::launch(QString eventId) {
  // Named: g++ 12 destroys a temporary built inside the awaited call twice.
  RequestParameters parameters{{"eventId", eventId}};
  const QString body = co_await m_client->doGet(kPath, parameters, false);
  co_return LiveSessionStatusApiMapper::toDomain(body);
}
