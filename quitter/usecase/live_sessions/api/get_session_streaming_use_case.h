#pragma once

#include <QCoro/QCoroTask>

// Asks which session streams now and keeps it for the banner. A stand-in that does nothing until the live
// sessions feature is built.
class GetSessionStreamingUseCase {
 public:
  virtual ~GetSessionStreamingUseCase() = default;
  virtual QCoro::Task<> launch();
};
