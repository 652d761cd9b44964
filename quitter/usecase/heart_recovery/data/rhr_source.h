#pragma once

#include <QString>
#include <optional>

// Where readings come from: an app, and the device when the store names one.
struct RhrSource {
  QString id;
  QString name;
  std::optional<QString> deviceId;
  std::optional<QString> deviceName;

  // `id`, or `id#deviceId` when there is a device.
  QString identity() const { return deviceId ? id + '#' + *deviceId : id; }
  bool operator==(const RhrSource& other) const { return identity() == other.identity(); }
};

inline size_t qHash(const RhrSource& source, size_t seed = 0) {
  return qHash(source.identity(), seed);
}
