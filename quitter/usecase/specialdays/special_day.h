#pragma once

#include <QDateTime>
#include <QString>

// A day of the year with a greeting, at its next occurrence: a wall-clock date and time in the
// device's zone.
struct SpecialDay {
  QString id;
  QDateTime date;
  bool operator==(const SpecialDay&) const = default;
};
