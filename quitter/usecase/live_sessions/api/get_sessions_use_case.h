#pragma once

#include <QCoro/QCoroTask>
#include <vector>

#include "quitter/usecase/live_sessions/api/live_session.h"

// The live sessions in the user's language, through the stored copy while the back end is asked
// again; they also go to the sessions' shared store.
class GetSessionsUseCase {
 public:
  virtual ~GetSessionsUseCase() = default;
  virtual QCoro::Task<std::vector<LiveSession>> launch() = 0;
};
