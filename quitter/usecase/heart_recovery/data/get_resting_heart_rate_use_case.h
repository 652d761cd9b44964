#pragma once

#include <QCoro/QCoroTask>
#include <QDate>
#include <memory>

#include "quitter/usecase/heart_recovery/data/resting_heart_rate_data.h"

class RhrRepository;
class TimeProvider;

// Reads the store's state and readings and reduces them to one record per day.
class GetRestingHeartRateUseCase {
 public:
  GetRestingHeartRateUseCase(std::shared_ptr<RhrRepository> repository,
                             std::shared_ptr<TimeProvider> timeProvider);
  QCoro::Task<RestingHeartRateData> launch(QDate quitDate) const;

 private:
  std::shared_ptr<RhrRepository> m_repository;
  std::shared_ptr<TimeProvider> m_timeProvider;
};
