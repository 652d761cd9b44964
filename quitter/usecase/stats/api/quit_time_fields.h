#pragma once

#include <QtGlobal>

// The quit clock: the calendar difference from the quit date to a reference instant.
struct QuitTimeFields {
  qint64 years = 0;
  qint64 months = 0;
  qint64 days = 0;
  qint64 hours = 0;
  qint64 minutes = 0;
  qint64 seconds = 0;

  bool operator==(const QuitTimeFields&) const = default;
};
