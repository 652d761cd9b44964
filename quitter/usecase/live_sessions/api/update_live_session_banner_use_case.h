#pragma once

#include <QCoro/QCoroTask>

// Shows or hides the live-session banner for the sessions held. A stand-in that does nothing until the live
// sessions feature is built.
class UpdateLiveSessionBannerUseCase {
 public:
  virtual ~UpdateLiveSessionBannerUseCase() = default;
  virtual QCoro::Task<> launch();
};
