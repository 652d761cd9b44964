#pragma once

#include <QDate>
#include <QList>
#include <optional>

#include "quitter/usecase/heart_recovery/data/resting_heart_rate_record.h"

// One point of the chart: the records of a day, a week, a bucket or a month, oldest first.
struct RhrChartPoint {
  QList<RestingHeartRateRecord> records;

  double beatsPerMinute() const;
  QDate firstDay() const { return records.first().day; }
  QDate lastDay() const { return records.last().day; }
  bool operator==(const RhrChartPoint& other) const = default;
};

// The records between `start` and `end` (both days included) grouped into points: by
// `bucketCount` equal buckets, else by day (up to 30 days), week counted from `start` (up to 90)
// or calendar month. A group that straddles the quit day becomes two points.
QList<RhrChartPoint> rhrChartPoints(const QList<RestingHeartRateRecord>& records, QDate start,
                                    QDate end, QDate quitDay,
                                    std::optional<int> bucketCount = std::nullopt);

// The same with the nearest record outside each edge as a point of its own, so the line runs
// off the edges.
QList<RhrChartPoint> rhrChartContextPoints(const QList<RestingHeartRateRecord>& records,
                                           QDate start, QDate end, QDate quitDay,
                                           std::optional<int> bucketCount = std::nullopt);

// The overview's first day: the whole time since quitting plus a quarter of it before (at least
// one day).
QDate rhrOverviewStart(QDate quitDay, QDate today);

// The ICU skeleton for dates: without the year when all lie in `reference`'s year.
const char16_t* rhrDateFormat(const QList<QDate>& dates, QDate reference);
