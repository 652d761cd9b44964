/*
 * Turns registered sessions into local notifications. scheduleNotifications looks the registered
 * ids up in the loaded list and hands the matches to scheduleNotification, which works out a
 * moment, a text and a payload per reminder time for the notification centre. Cancelling needs no
 * stored list of ids, as key computes them again. The context widget can be destroyed while a
 * coroutine is suspended, so it is checked again before the work goes on.
 */
#include "quitter/usecase/live_sessions/reminders/live_sessions_notification_scheduler.h"

#include "common/generated/app_localizations.h"
#include "common/utils/human_readable_time_formatter.h"
#include "common/widget/app_texts.h"
#include "platform/local_notification_centre.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "platform/time_zone_provider.h"
#include "quitter/notifications/android_notification_channel_data.h"
#include "quitter/notifications/payload_json_mapper.h"
#include "quitter/usecase/live_sessions/data/live_sessions_repository.h"
#include "quitter/usecase/live_sessions/data/registered_live_sessions_repository.h"

using namespace LiveSessionNotificationTimes;

namespace {

struct LiveSessionReminderText {
  QString title;
  QString body;
};

// localStart must already be in the user's time zone, because the day and hour texts quote its
// clock time.
LiveSessionReminderText liveSessionReminderText(const AppLocalizations& texts,
                                                const LiveSession& session,
                                                LiveSessionNotificationTime time,
                                                const QDateTime& localStart) {
  const QString at = HumanReadableTimeFormatter().formatSkeleton(localStart, u"jm");
  switch (time) {
    case LiveSessionNotificationTime::theDayBefore:
      return {texts.live_session_notification_tomorrow_title(),
              texts.live_session_notification_tomorrow_body(session.sessionTitle, at)};
    case LiveSessionNotificationTime::theHourBefore:
      return {texts.time_one_hour_to_go(),
              texts.live_session_notification_starts_at_body(session.sessionTitle, at)};
    case LiveSessionNotificationTime::oneMinuteBefore:
      return {texts.live_session_live_now_label(), session.sessionTitle};
  }
  return {};
}

}  // namespace

LiveSessionsNotificationScheduler::LiveSessionsNotificationScheduler(QWidget* context)
    : m_context(context),
      m_sessions(getIt<LiveSessionsRepository>()),
      m_registrations(getIt<RegisteredLiveSessionsRepository>()),
      m_centre(getIt<LocalNotificationCentre>()),
      m_clock(getIt<TimeProvider>()),
      m_zones(getIt<TimeZoneProvider>()) {}

// For session 42 and the hour before, the hashed text is
// "session42_LiveSessionNotificationTime.theHourBefore".
int LiveSessionsNotificationScheduler::key(const QString& sessionId,
                                           LiveSessionNotificationTime time) {
  // FNV-1a over the UTF-8 bytes: unlike qHash it is not seeded per process.
  const QByteArray identity = ("session" + sessionId + "_" + qualifiedName(time)).toUtf8();
  quint32 hash = 2166136261u;
  for (const char byte : identity) {
    hash ^= static_cast<quint8>(byte);
    // The product has to wrap at 32 bits, which unsigned arithmetic guarantees.
    hash *= 16777619u;
  }
  // Clearing the top bit keeps the id from 0 to 2147483647, so the cast cannot give a negative
  // number.
  return static_cast<int>(hash & 0x7FFFFFFFu);
}

QCoro::Task<> LiveSessionsNotificationScheduler::scheduleNotifications() {
  const std::vector<LiveSession> sessions = co_await m_sessions->getLiveSessions();
  if (!m_context) co_return;
  for (const QString& id : m_registrations->getRegisteredLiveSessions()) {
    const auto found = std::find_if(sessions.begin(), sessions.end(),
                                    [&id](const LiveSession& session) { return session.id == id; });
    // A registered id that is no longer in the list is passed over; its registration is left as it
    // is.
    if (found == sessions.end()) continue;
    co_await scheduleNotification(*found);
    if (!m_context) co_return;
  }
}

// The session is taken by value, so the coroutine has its own copy across its waits.
QCoro::Task<> LiveSessionsNotificationScheduler::scheduleNotification(
    LiveSession session, std::optional<std::chrono::milliseconds> overriddenDelay) {
  const QTimeZone zone = m_zones->localTimeZone();
  for (const LiveSessionNotificationTime time : kLiveSessionNotificationTimes) {
    if (!m_context) co_return;
    // Read again on each pass, since the wait for the centre takes time.
    const QDateTime now = m_clock->now().toTimeZone(zone);
    // Once the start has passed, the remaining reminders are pointless too, so this ends the loop.
    if (session.date < now) co_return;
    const QDateTime localStart = session.date.toTimeZone(zone);
    // A start at 12:00 gives 12:00 the day before, 11:00 and 11:59. The seconds are elapsed time,
    // so across a clock change the first can differ from the start's local hour.
    const QDateTime at = overriddenDelay ? now.addMSecs(overriddenDelay->count())
                                         : localStart.addSecs(-60LL * minutesBefore(time));
    // Drops this reminder alone, because one nearer the start may still lie ahead.
    if (at <= now) continue;
    const AppLocalizations& texts = appTexts(m_context);
    const LiveSessionReminderText text = liveSessionReminderText(texts, session, time, localStart);
    const AndroidNotificationChannelData channel = AndroidNotificationChannelData::liveSessions(texts);
    const NotificationDetails details{NotificationChannel{channel.id, channel.name, channel.description},
                                      std::nullopt, std::nullopt};
    const QString payload =
        PayloadJsonMapper::toJson(Payload{kPayloadType, session.id, std::nullopt, std::nullopt});
    co_await m_centre->zonedSchedule(key(session.id, time), text.title, text.body, at, details,
                                     payload);
  }
}

// Cancels the ids of all three times without asking which were scheduled.
QCoro::Task<> LiveSessionsNotificationScheduler::cancelNotifications(LiveSession session) {
  for (const LiveSessionNotificationTime time : kLiveSessionNotificationTimes) {
    if (!m_context) co_return;
    co_await m_centre->cancel(key(session.id, time));
  }
}
