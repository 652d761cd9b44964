#pragma once

#include <utility>

#include "platform/time_zone_provider.h"

// A device that lives in one given zone.
class FixedTimeZoneProvider : public TimeZoneProvider {
 public:
  explicit FixedTimeZoneProvider(QTimeZone zone) : m_zone(std::move(zone)) {}
  QTimeZone localTimeZone() const override { return m_zone; }

 private:
  QTimeZone m_zone;
};
