#pragma once

#include <QCoro/QCoroTask>
#include <vector>

#include "quitter/usecase/live_sessions/api/live_session.h"

// The live sessions for this user and platform. Until the live sessions feature is built this
// stand-in knows of none.
class GetSessionsUseCase {
 public:
  virtual ~GetSessionsUseCase() = default;
  virtual QCoro::Task<std::vector<LiveSession>> launch();
};
