/*
 * Gives the scheduler what it needs to know about a reminder time: its distance from the start in
 * minutes, and a fixed text for its id.
 */
#include "quitter/usecase/live_sessions/reminders/live_session_notification_time.h"

int LiveSessionNotificationTimes::minutesBefore(LiveSessionNotificationTime time) {
  switch (time) {
    case LiveSessionNotificationTime::theDayBefore: return 24 * 60;
    case LiveSessionNotificationTime::theHourBefore: return 60;
    case LiveSessionNotificationTime::oneMinuteBefore: return 1;
  }
  return 0;
}

QString LiveSessionNotificationTimes::qualifiedName(LiveSessionNotificationTime time) {
  switch (time) {
    case LiveSessionNotificationTime::theDayBefore:
      // The scheduler hashes these texts into notification ids, so after a change a cancel would
      // no longer match reminders scheduled earlier.
      return QStringLiteral("LiveSessionNotificationTime.theDayBefore");
    case LiveSessionNotificationTime::theHourBefore:
      return QStringLiteral("LiveSessionNotificationTime.theHourBefore");
    case LiveSessionNotificationTime::oneMinuteBefore:
      return QStringLiteral("LiveSessionNotificationTime.oneMinuteBefore");
  }
  return {};
}
