#pragma once

#include <QDateTime>

// Calendar-day tests in the device's time zone, against the registry's `TimeProvider`.
namespace DateTimeExtension {
bool isToday(const QDateTime& date);
// The calendar day after today, also across a 23- or 25-hour day.
bool isTomorrow(const QDateTime& date);
}  // namespace DateTimeExtension
