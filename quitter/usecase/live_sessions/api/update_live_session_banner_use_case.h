#pragma once

#include <QCoro/QCoroTask>

// Shows the banner for the session streaming now or the question-and-answer session about to
// start, and hides it otherwise.
class UpdateLiveSessionBannerUseCase {
 public:
  virtual ~UpdateLiveSessionBannerUseCase() = default;
  virtual QCoro::Task<> launch() = 0;
};
