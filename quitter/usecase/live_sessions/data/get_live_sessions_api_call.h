#pragma once

#include <QCoro/QCoroTask>
#include <memory>
#include <vector>

#include "quitter/usecase/live_sessions/api/live_session.h"

class VelmoraApiClient;

// The sessions the back end announces ("liveSessions/selected"), asked without the account's
// token so that they show signed out too.
class GetLiveSessionsApiCall {
 public:
  static constexpr const char* kPath = "liveSessions/selected";

  explicit GetLiveSessionsApiCall(std::shared_ptr<VelmoraApiClient> client);
  virtual ~GetLiveSessionsApiCall() = default;

  virtual QCoro::Task<std::vector<LiveSession>> launch();

 private:
  std::shared_ptr<VelmoraApiClient> m_client;
};
