#pragma once

#include <QList>
#include <QString>

// The two-hour windows in which the foundation may call back, by start hour.
enum class SsbCallTime { from9to11, from11to13, from13to15, from15to17, from17to19, from19to21 };

namespace SsbCallTimes {
QList<SsbCallTime> all();
int startHour(SsbCallTime time);
// "09:00-11:00": what the request carries.
QString apiValue(SsbCallTime time);
// "9:00 – 11:00": what the drop-down shows.
QString label(SsbCallTime time);
}  // namespace SsbCallTimes
