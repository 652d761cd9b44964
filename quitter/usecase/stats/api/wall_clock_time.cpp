#include "quitter/usecase/stats/api/wall_clock_time.h"

QDateTime wallClockTime(const QDate& date, const QTime& time, const QTimeZone& zone) {
  const QDateTime instant(date, time, zone);
  if (instant.isValid()) return instant;
  // Inside a gap: read the wall time with the offset in force before it.
  const QDateTime asUtc(date, time, Qt::UTC);
  return asUtc.addSecs(-zone.offsetFromUtc(asUtc.addSecs(-86400))).toTimeZone(zone);
}
