#pragma once

#include <QString>

// An age in seconds as "1d 0h 0m 0s": days, hours and minutes from the first that is not zero,
// seconds always ("59s", "1h 2m 5s").
QString formatTime(qint64 seconds);
