#pragma once

#include <QCoro/QCoroTask>
#include <memory>
#include <optional>

#include "quitter/usecase/live_sessions/api/live_session.h"

class VelmoraApiClient;

// The session streaming now ("liveSessions/streamingNow"), asked without the account's token: an
// empty reply, no connection or an HTTP status failure mean none.
class GetLiveSessionStreamingApiCall {
 public:
  static constexpr const char* kPath = "liveSessions/streamingNow";

  explicit GetLiveSessionStreamingApiCall(std::shared_ptr<VelmoraApiClient> client);
  virtual ~GetLiveSessionStreamingApiCall() = default;

  virtual QCoro::Task<std::optional<LiveSession>> launch();

 private:
  std::shared_ptr<VelmoraApiClient> m_client;
};
