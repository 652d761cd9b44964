#pragma once

#include <QDateTime>

// The quit dates the app can work with. The widgets and the watch read a quit date written with
// a four-digit year, the pending notifications keep an ISO date (years 1 to 9999), and the last
// health milestone comes 15 years after the quit date: a later quit date, or one whose local date
// could fall before year 1, would be stored but break what is computed from it.
class QuitDateRange {
 public:
  // 0001-01-02T00:00:00Z: a day after the first date four digits write, for the time zones
  // behind UTC.
  static QDateTime earliest();
  // 9980-01-01T00:00:00Z (excluded): the last milestones then still fall within year 9999.
  static QDateTime end();
  // A valid instant from earliest() up to end(), end excluded.
  static bool contains(const QDateTime& quitDate);
};
