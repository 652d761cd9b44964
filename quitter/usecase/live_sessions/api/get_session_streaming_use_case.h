#pragma once

#include <QCoro/QCoroTask>

// Asks which session streams now and keeps it (or none) in the sessions' shared store.
class GetSessionStreamingUseCase {
 public:
  virtual ~GetSessionStreamingUseCase() = default;
  virtual QCoro::Task<> launch() = 0;
};
