#include "quitter/usecase/live_sessions/data/get_live_session_streaming_api_call.h"

#include "common/infrastructure/http/http_status_exception.h"
#include "common/infrastructure/http/offline_exception.h"
#include "common/infrastructure/http/velmora_api_client.h"
#include "quitter/usecase/live_sessions/data/live_session_api_mapper.h"
#include "quitter/usecase/live_sessions/live_sessions_log.h"

GetLiveSessionStreamingApiCall::GetLiveSessionStreamingApiCall(
    std::shared_ptr<VelmoraApiClient> client)
    : m_client(std::move(client)) {}

QCoro::Task<std::optional<LiveSession>> GetLiveSessionStreamingApiCall::launch() {
  QString body;
  try {
    RequestParameters parameters;
    body = co_await m_client->doGet(kPath, parameters, false);
  } catch (const OfflineException&) {
    co_return std::nullopt;
  } catch (const HttpStatusException& failure) {
    qCDebug(lcLiveSessions).nospace() << "GetLiveSessionStreamingApiCall: HTTP status error: "
                                      << failure.statusCode();
    co_return std::nullopt;
  }
  if (body.trimmed().isEmpty()) co_return std::nullopt;
  co_return LiveSessionApiMapper().toDomainSingle(body);
}
