#include "platform/time_zone_provider.h"

QTimeZone TimeZoneProvider::localTimeZone() const {
  const QTimeZone zone(QTimeZone::systemTimeZoneId());
  return zone.isValid() ? zone : QTimeZone::utc();
}
