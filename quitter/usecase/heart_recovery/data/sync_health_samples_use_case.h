#pragma once

#include <QCoro/QCoroTask>

// The readings never leave the device, so there is nothing to sync: done at once.
class SyncHealthSamplesUseCase {
 public:
  QCoro::Task<> launch() const;
};
