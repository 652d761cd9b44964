#pragma once

#include <QTimeZone>

// The device's time zone, for everything that turns wall-clock times into instants; tests
// substitute a fixed zone.
class TimeZoneProvider {
 public:
  virtual ~TimeZoneProvider() = default;
  // The device's IANA zone; UTC when the device names none that is known.
  virtual QTimeZone localTimeZone() const;
};
