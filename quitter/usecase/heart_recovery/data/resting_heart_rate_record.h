/*
 * Pairs a reading with the day it was chosen for, both as plain values.
 */
#pragma once

#include <QDate>
#include <QDateTime>

#include "quitter/usecase/heart_recovery/data/rhr_source.h"

// One resting heart-rate reading in local time.
struct RestingHeartRateSample {
  QDateTime startDate;
  QDateTime endDate;
  double beatsPerMinute = 0.0;
  RhrSource source;

  // The date in the zone startDate carries; a reading that crosses midnight belongs to the day it
  // began.
  QDate day() const { return startDate.date(); }
  bool operator==(const RestingHeartRateSample& other) const = default;
};

// The reading chosen for one day.
struct RestingHeartRateRecord {
  RestingHeartRateSample sample;
  QDate day;

  double beatsPerMinute() const { return sample.beatsPerMinute; }
  const RhrSource& source() const { return sample.source; }
  // `day` is not compared.
  bool operator==(const RestingHeartRateRecord& other) const { return sample == other.sample; }
};
