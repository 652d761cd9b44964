#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

#include "quitter/usecase/live_sessions/api/live_session_status.h"

class VelmoraApiClient;

// One session's status now ("liveSessions/status"), asked without the account's token.
class GetLiveSessionStatusApiCall {
 public:
  static constexpr const char* kPath = "liveSessions/status";

  explicit GetLiveSessionStatusApiCall(std::shared_ptr<VelmoraApiClient> client);
  virtual ~GetLiveSessionStatusApiCall() = default;

  virtual QCoro::Task<LiveSessionStatus> launch(QString eventId);

 private:
  std::shared_ptr<VelmoraApiClient> m_client;
};
