#pragma once

#include <QList>

#include "quitter/usecase/heart_recovery/data/resting_heart_rate_record.h"

// Keeps one reading per local calendar day, chosen by a fixed order so that the choice does not
// depend on the order the store delivers them in.
class RhrDayNormalizer {
 public:
  QList<RestingHeartRateRecord> normalizeAll(const QList<RestingHeartRateSample>& samples) const;
  // Negative when `a` is preferred over `b`, positive when `b` is, 0 when neither.
  static int compare(const RestingHeartRateSample& a, const RestingHeartRateSample& b);
  // Digits after the point in the shortest decimal text of `value` ("61.25" → 2, 61.0 → 0).
  static int decimalPlaces(double value);
};
