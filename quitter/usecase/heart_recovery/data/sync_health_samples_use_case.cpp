/*
 * Completes as soon as it is awaited, without touching any data.
 */
#include "quitter/usecase/heart_recovery/data/sync_health_samples_use_case.h"

QCoro::Task<> SyncHealthSamplesUseCase::launch() const { co_return; }
