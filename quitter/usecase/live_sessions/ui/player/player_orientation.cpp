/*
 * Reads the three axes of an accelerometer and takes the dominant one as the way the phone is
 * held.
 */
#include "quitter/usecase/live_sessions/ui/player/player_orientation.h"

#include <cmath>
#include <numbers>

std::optional<PlayerOrientation> PlayerOrientation::fromReading(double x, double y, double z) {
  constexpr double kThreshold = 6.0;
  const double ax = std::abs(x);
  const double ay = std::abs(y);
  const double az = std::abs(z);
  if (ax <= kThreshold && ay <= kThreshold && az <= kThreshold) return std::nullopt;
  // (9, 1, 2) gives +π/2 and (-9, 1, 2) gives −π/2; a tie such as (7, 7, 0) gives nothing.
  if (ax > ay && ax > az) {
    return PlayerOrientation{true, x > 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2};
  }
  if (ay > ax && ay > az) return PlayerOrientation{false, 0.0};
  return std::nullopt;
}
