#pragma once

#include <QString>
#include <QVariantMap>
#include <optional>

// One resting heart-rate reading as the host delivers it.
struct PlatformRhrSample {
  qint64 startTime = 0;  // milliseconds since the epoch, UTC
  qint64 endTime = 0;
  double beatsPerMinute = 0.0;
  std::optional<QString> sourceId;
  std::optional<QString> sourceName;
  std::optional<QString> deviceId;
  std::optional<QString> deviceName;
  std::optional<QString> providerRecordId;
  std::optional<QString> deviceManufacturer;
  std::optional<QString> deviceModel;

  // Lenient: numbers may come as integers, doubles or texts; what cannot be read falls back.
  static PlatformRhrSample fromChannelMap(const QVariantMap& map);
};
