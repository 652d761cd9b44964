#pragma once

#include <QDateTime>

// "Now" for everything that computes with time; tests substitute a virtual clock.
class TimeProvider {
 public:
  virtual ~TimeProvider() = default;
  // The current instant in UTC.
  virtual QDateTime now() const;
};
