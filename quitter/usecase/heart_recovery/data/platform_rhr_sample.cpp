/*
 * Converts one reading from the host's untyped map into a PlatformRhrSample. Each field goes
 * through a helper that looks at the QVariant's actual type instead of relying on its general
 * conversions, so a value of an unexpected type gives a fallback: 0, the start time, or no text.
 * Nothing here rejects a reading; ChannelRhrDataSource later drops those without a positive heart
 * rate.
 */
#include "quitter/usecase/heart_recovery/data/platform_rhr_sample.h"

#include <QMetaType>
#include <cmath>

namespace {

// Bool is not in the list, so true given as a heart rate reads as 0 and not as 1.
bool rhrSampleIsInteger(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
      return true;
    default:
      return false;
  }
}

bool rhrSampleIsDouble(const QVariant& value) {
  return value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float;
}

qint64 rhrSampleInteger(const QVariant& value, qint64 fallback) {
  if (rhrSampleIsInteger(value)) return value.toLongLong();
  if (rhrSampleIsDouble(value)) {
    const double number = value.toDouble();
    // Out of range or not a number: nothing sensible to round to.
    if (!std::isfinite(number) || std::fabs(number) > 9.0e18) return fallback;
    return std::llround(number);
  }
  if (value.typeId() == QMetaType::QString) {
    bool ok = false;
    // Text has to be a whole number: "1000.6" falls back, while the double 1000.6 is rounded to
    // 1001.
    const qint64 parsed = value.toString().trimmed().toLongLong(&ok);
    return ok ? parsed : fallback;
  }
  return fallback;
}

double rhrSampleDouble(const QVariant& value) {
  if (rhrSampleIsInteger(value) || rhrSampleIsDouble(value)) return value.toDouble();
  if (value.typeId() == QMetaType::QString) {
    bool ok = false;
    const double parsed = value.toString().trimmed().toDouble(&ok);
    return ok ? parsed : 0.0;
  }
  return 0.0;
}

std::optional<QString> rhrSampleText(const QVariant& value) {
  if (value.typeId() != QMetaType::QString) return std::nullopt;
  QString text = value.toString();
  if (text.isEmpty()) return std::nullopt;
  return text;
}

}  // namespace

PlatformRhrSample PlatformRhrSample::fromChannelMap(const QVariantMap& map) {
  PlatformRhrSample sample;
  sample.startTime = rhrSampleInteger(map.value("startTime"), 0);
  // Needs startTime to be set already: a missing or unreadable end makes a reading of zero length.
  sample.endTime = rhrSampleInteger(map.value("endTime"), sample.startTime);
  sample.beatsPerMinute = rhrSampleDouble(map.value("beatsPerMinute"));
  sample.sourceId = rhrSampleText(map.value("sourceId"));
  sample.sourceName = rhrSampleText(map.value("sourceName"));
  sample.deviceId = rhrSampleText(map.value("deviceId"));
  sample.deviceName = rhrSampleText(map.value("deviceName"));
  sample.providerRecordId = rhrSampleText(map.value("providerRecordId"));
  sample.deviceManufacturer = rhrSampleText(map.value("deviceManufacturer"));
  sample.deviceModel = rhrSampleText(map.value("deviceModel"));
  return sample;
}
