#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>

// The instant at which the zone's clocks show that date and time. A time that a spring-forward
// night skips counts on from the change as if it had not happened (02:30 becomes 03:30); a time
// that a fall-back night repeats is its later occurrence.
QDateTime wallClockTime(const QDate& date, const QTime& time, const QTimeZone& zone);
