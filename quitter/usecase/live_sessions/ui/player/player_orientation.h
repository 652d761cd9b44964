#pragma once

#include <optional>

// How the player stands: upright, or turned a quarter turn to fill a phone held sideways.
struct PlayerOrientation {
  bool landscape = false;
  // Radians: +π/2 or −π/2 when landscape, 0 upright.
  double rotation = 0.0;

  bool operator==(const PlayerOrientation&) const = default;

  // The orientation after an accelerometer reading (m/s²): none keeps the current one (no axis
  // beyond 6, or the phone lying flat).
  static std::optional<PlayerOrientation> fromReading(double x, double y, double z);
};
