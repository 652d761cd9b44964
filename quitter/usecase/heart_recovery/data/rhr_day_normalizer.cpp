/*
 * Reduces samples to one per local day by keeping the best one met so far, as ranked by a chain of
 * tie-breakers in which the first difference decides.
 */
#include "quitter/usecase/heart_recovery/data/rhr_day_normalizer.h"

#include <QLocale>
#include <map>

namespace {

// Three-way comparison built from `<` alone: -1, 0 or 1.
template <class T>
int rhrOrder(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

int RhrDayNormalizer::decimalPlaces(double value) {
  // The 'f' format avoids exponents, whose characters would otherwise be counted as decimals.
  const QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
  const qsizetype point = text.indexOf('.');
  return point < 0 ? 0 : static_cast<int>(text.size() - point - 1);
}

int RhrDayNormalizer::compare(const RestingHeartRateSample& a, const RestingHeartRateSample& b) {
  // Later start first.
  if (int order = rhrOrder(b.startDate, a.startDate)) return order;
  // More precise reading first.
  if (int order = rhrOrder(decimalPlaces(b.beatsPerMinute), decimalPlaces(a.beatsPerMinute))) {
    return order;
  }
  if (int order = a.source.id.compare(b.source.id)) return order < 0 ? -1 : 1;
  if (int order = a.source.identity().compare(b.source.identity())) return order < 0 ? -1 : 1;
  // Earlier end first.
  if (int order = rhrOrder(a.endDate, b.endDate)) return order;
  // A missing device name ranks the same as an empty one.
  const int order = a.source.deviceName.value_or(QString())
                        .compare(b.source.deviceName.value_or(QString()));
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

QList<RestingHeartRateRecord> RhrDayNormalizer::normalizeAll(
    const QList<RestingHeartRateSample>& samples) const {
  // The map is sorted by date, which is what puts the records oldest day first.
  std::map<QDate, RestingHeartRateSample> kept;
  for (const RestingHeartRateSample& sample : samples) {
    auto [it, inserted] = kept.try_emplace(sample.day(), sample);
    // Strictly less than zero: on a tie the sample met first stays.
    if (!inserted && compare(sample, it->second) < 0) it->second = sample;
  }
  QList<RestingHeartRateRecord> records;
  records.reserve(static_cast<qsizetype>(kept.size()));
  for (const auto& [day, sample] : kept) records.append({sample, day});
  return records;
}
