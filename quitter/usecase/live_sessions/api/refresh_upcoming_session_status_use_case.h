#pragma once

#include <QCoro/QCoroTask>

// Once the session the banner announces is due, asks the back end for its status.
class RefreshUpcomingSessionStatusUseCase {
 public:
  virtual ~RefreshUpcomingSessionStatusUseCase() = default;
  virtual QCoro::Task<> launch() = 0;
};
