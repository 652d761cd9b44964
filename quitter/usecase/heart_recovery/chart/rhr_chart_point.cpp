#include "quitter/usecase/heart_recovery/chart/rhr_chart_point.h"

#include <algorithm>
#include <cmath>
#include <map>

double RhrChartPoint::beatsPerMinute() const {
  double sum = 0;
  for (const RestingHeartRateRecord& record : records) sum += record.beatsPerMinute();
  return records.isEmpty() ? 0 : sum / static_cast<double>(records.size());
}

namespace {

QList<RestingHeartRateRecord> rhrSortedByDay(QList<RestingHeartRateRecord> records) {
  std::stable_sort(records.begin(), records.end(),
                   [](const auto& a, const auto& b) { return a.day < b.day; });
  return records;
}

QString rhrBucketOf(const RestingHeartRateRecord& record, QDate start, qint64 spanDays,
                    std::optional<int> bucketCount) {
  const qint64 dayOffset = start.daysTo(record.day);
  if (bucketCount && *bucketCount > 0) {
    const auto size = static_cast<qint64>(
        std::ceil(static_cast<double>(spanDays + 1) / static_cast<double>(*bucketCount)));
    return QString::number(dayOffset / std::max<qint64>(1, size));
  }
  const QDate& day = record.day;
  if (spanDays > 90) return QStringLiteral("%1-%2").arg(day.year()).arg(day.month());
  if (spanDays >= 31) return QString::number(dayOffset / 7);
  return QStringLiteral("%1-%2-%3").arg(day.year()).arg(day.month()).arg(day.day());
}

}  // namespace

QList<RhrChartPoint> rhrChartPoints(const QList<RestingHeartRateRecord>& records, QDate start,
                                    QDate end, QDate quitDay, std::optional<int> bucketCount) {
  const qint64 spanDays = start.daysTo(end);
  QList<QString> order;
  QHash<QString, QList<RestingHeartRateRecord>> groups;
  for (const RestingHeartRateRecord& record : rhrSortedByDay(records)) {
    if (record.day < start || record.day > end) continue;
    const QString key = rhrBucketOf(record, start, spanDays, bucketCount) +
                        (record.day < quitDay ? QStringLiteral("-true") : QStringLiteral("-false"));
    auto it = groups.find(key);
    if (it == groups.end()) {
      order.append(key);
      it = groups.insert(key, {});
    }
    it->append(record);
  }
  QList<RhrChartPoint> points;
  points.reserve(order.size());
  for (const QString& key : order) points.append({groups.value(key)});
  return points;
}

QList<RhrChartPoint> rhrChartContextPoints(const QList<RestingHeartRateRecord>& records,
                                           QDate start, QDate end, QDate quitDay,
                                           std::optional<int> bucketCount) {
  const QList<RestingHeartRateRecord> sorted = rhrSortedByDay(records);
  QList<RhrChartPoint> points;
  auto before = std::find_if(sorted.rbegin(), sorted.rend(),
                             [&](const auto& record) { return record.day < start; });
  if (before != sorted.rend()) points.append({{*before}});
  points.append(rhrChartPoints(sorted, start, end, quitDay, bucketCount));
  auto after = std::find_if(sorted.begin(), sorted.end(),
                            [&](const auto& record) { return record.day > end; });
  if (after != sorted.end()) points.append({{*after}});
  return points;
}

QDate rhrOverviewStart(QDate quitDay, QDate today) {
  const qint64 days = quitDay.daysTo(today);
  const auto context =
      days > 0 ? static_cast<qint64>(std::ceil(static_cast<double>(days) / 4.0)) : qint64(1);
  return quitDay.addDays(-context);
}

const char16_t* rhrDateFormat(const QList<QDate>& dates, QDate reference) {
  const bool sameYear = std::all_of(dates.begin(), dates.end(),
                                    [&](const QDate& date) { return date.year() == reference.year(); });
  return sameYear ? u"MMMd" : u"yMMMd";
}
