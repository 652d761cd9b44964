#pragma once

#include <QString>
#include <array>

// When a registered session's reminders go off.
enum class LiveSessionNotificationTime { theDayBefore, theHourBefore, oneMinuteBefore };

inline constexpr std::array<LiveSessionNotificationTime, 3> kLiveSessionNotificationTimes{
    LiveSessionNotificationTime::theDayBefore, LiveSessionNotificationTime::theHourBefore,
    LiveSessionNotificationTime::oneMinuteBefore};

namespace LiveSessionNotificationTimes {
int minutesBefore(LiveSessionNotificationTime time);
// "LiveSessionNotificationTime.theHourBefore" and so on: part of each reminder's identity.
QString qualifiedName(LiveSessionNotificationTime time);
}  // namespace LiveSessionNotificationTimes
