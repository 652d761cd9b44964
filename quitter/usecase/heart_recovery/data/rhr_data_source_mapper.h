#pragma once

#include <QDateTime>
#include <QList>

#include "quitter/usecase/heart_recovery/data/platform_rhr_sample.h"
#include "quitter/usecase/heart_recovery/data/resting_heart_rate_record.h"

// Turns the host's readings into samples in local time, dropping implausible heart rates and
// readings that start outside [from, to).
class RhrDataSourceMapper {
 public:
  QList<RestingHeartRateSample> mapSamples(const QList<PlatformRhrSample>& samples,
                                           const QDateTime& from, const QDateTime& to) const;
};
