#pragma once

#include <QString>
#include <chrono>

// A milestone of the body's recovery, reached `duration` after the last cigarette.
struct HealthImprovement {
  QString id;
  std::chrono::microseconds duration;

  bool operator==(const HealthImprovement&) const = default;
};
