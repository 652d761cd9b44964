/*
 * Replaces the pending reminder of unseen mentions with a fresh one. A call first cancels by the
 * fixed id and, if immediate, reloads the count, builds the text and payload, and schedules under
 * that same id. The time of the request is stored last, once the scheduling has succeeded.
 */
#include "quitter/usecase/community/local_missing_mentions_notification_scheduler.h"

#include "common/generated/app_localizations.h"
#include "platform/local_notification_centre.h"
#include "platform/preference_store.h"
#include "platform/time_provider.h"
#include "quitter/notifications/android_notification_channel_data.h"
#include "quitter/notifications/notification_id.h"
#include "quitter/notifications/payload_json_mapper.h"
#include "quitter/push/isolate_localizations.h"
#include "quitter/push/unseen_mentions_database.h"

LocalMissingMentionsNotificationScheduler::LocalMissingMentionsNotificationScheduler(
    Services services)
    : m_services(std::move(services)) {}

QCoro::Task<> LocalMissingMentionsNotificationScheduler::scheduleNotification(bool immediate) {
  const int id = notificationIdFor(QString::fromLatin1(kNotificationIdKey));
  // Cancelling comes before the early return, so that an ordinary call clears the reminder too.
  co_await m_services.centre->cancel(id);
  if (!immediate) co_return;
  // A push worker may have counted more since this process read the count.
  co_await m_services.unseenMentions->load();
  const std::shared_ptr<const AppLocalizations> texts = co_await m_services.localizations->load();
  const QString count = m_services.unseenMentions->unseenNotifications();
  // The plural's number is written by the catalogue; a stand-in number is replaced by the badge's
  // text so that "99+" can be said.
  QString body = texts->notifications_new_chat_mentions(count == "1" ? 1 : 424242);
  // With a count of "99+", "424242 mentions on Velmora" becomes "99+ mentions on Velmora". A count
  // of "1" already has its number from the singular form and is left alone.
  const qsizetype standIn = body.indexOf(QStringLiteral("424242"));
  if (count != "1" && standIn >= 0) body.replace(standIn, 6, count);
  const AndroidNotificationChannelData channel = AndroidNotificationChannelData::mentions(*texts);
  const NotificationDetails details{
      NotificationChannel{channel.id, channel.name, channel.description}, std::nullopt,
      std::nullopt};
  const QString payload =
      PayloadJsonMapper::toJson(Payload{QString::fromLatin1(kPayloadType), {}, {}, {}});
  // Read once, so the stored time is exactly one second before the scheduled one.
  const QDateTime now = m_services.clock->now();
  const QDateTime when = now.addSecs(1);
  const QString title;
  co_await m_services.centre->zonedSchedule(id, title, body, when, details, payload);
  const QString firedKey = QString::fromLatin1(kLastTimeFiredKey);
  co_await m_services.preferences->setInt(firedKey, now.toMSecsSinceEpoch());
}
