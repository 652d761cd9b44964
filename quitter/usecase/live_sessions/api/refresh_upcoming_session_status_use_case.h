#pragma once

#include <QCoro/QCoroTask>

// Refreshes the upcoming session's status for the banner. A stand-in that does nothing until the live
// sessions feature is built.
class RefreshUpcomingSessionStatusUseCase {
 public:
  virtual ~RefreshUpcomingSessionStatusUseCase() = default;
  virtual QCoro::Task<> launch();
};
