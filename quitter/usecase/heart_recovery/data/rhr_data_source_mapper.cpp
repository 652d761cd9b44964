/*
 * Filters the host's readings one by one and converts the survivors, keeping their order.
 */
#include "quitter/usecase/heart_recovery/data/rhr_data_source_mapper.h"

#include <cmath>

QList<RestingHeartRateSample> RhrDataSourceMapper::mapSamples(
    const QList<PlatformRhrSample>& samples, const QDateTime& from, const QDateTime& to) const {
  QList<RestingHeartRateSample> mapped;
  for (const PlatformRhrSample& sample : samples) {
    const double bpm = sample.beatsPerMinute;
    // NaN compares false with both limits and would slip through without the isfinite test. Both
    // limits are themselves accepted.
    if (!std::isfinite(bpm) || bpm < 20.0 || bpm > 300.0) continue;
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(sample.startTime, Qt::UTC);
    // Only the start decides, so a reading may end after `to`.
    if (start < from || start >= to) continue;
    const QDateTime end = QDateTime::fromMSecsSinceEpoch(sample.endTime, Qt::UTC);
    RhrSource source;
    // Without an id, any name or device sent along is dropped too.
    if (!sample.sourceId) {
      source = {QStringLiteral("unknown"), QStringLiteral("Unknown source"), {}, {}};
    } else {
      source = {*sample.sourceId, sample.sourceName.value_or(QStringLiteral("Unknown source")),
                sample.deviceId, sample.deviceName};
    }
    mapped.append({start.toLocalTime(), end.toLocalTime(), bpm, source});
  }
  return mapped;
}
