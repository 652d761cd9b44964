#include "testing/fake_local_notification_centre.h"

#include <stdexcept>
#include <utility>

#include "platform/pending_notification_store.h"
#include "testing/throw_if_set.h"

QCoro::Task<bool> FakeLocalNotificationCentre::initialize(TapCallback onTap) {
  record("initialize");
  ++initializeCount;
  throwIfSet(initializeFailure);
  m_onTap = std::move(onTap);
  co_return initializeAnswer;
}

QCoro::Task<NotificationAppLaunchDetails>
FakeLocalNotificationCentre::getNotificationAppLaunchDetails() {
  record("launchDetails");
  // A copy: g++ 12 moves a data member named by co_return.
  co_return NotificationAppLaunchDetails(launchDetails);
}

QCoro::Task<> FakeLocalNotificationCentre::show(int id, QString title, QString body,
                                                NotificationDetails details,
                                                std::optional<QString> payload) {
  record("show " + QString::number(id));
  throwIfSet(showFailure);
  ShownNotification notification{id, std::move(title), std::move(body), std::move(details),
                                 std::move(payload)};
  shown.append(std::move(notification));
  co_return;
}

QCoro::Task<> FakeLocalNotificationCentre::zonedSchedule(int id, QString title, QString body,
                                                         QDateTime scheduledDate,
                                                         NotificationDetails details,
                                                         std::optional<QString> payload) {
  record("zonedSchedule " + QString::number(id));
  throwIfSet(scheduleFailure);
  if (clock && scheduledDate <= clock->now()) {
    throw std::invalid_argument("The notification's date must be in the future");
  }
  if (!PendingNotificationStore::canKeep(scheduledDate)) co_return;
  pending.removeIf([id](const PendingNotificationRequest& r) { return r.id == id; });
  // Named: g++ 12 destroys a braced temporary in a coroutine twice.
  PendingNotificationRequest request{id,      std::move(title),         std::move(body),
                                     payload, std::move(scheduledDate), std::move(details)};
  pending.append(std::move(request));
  co_return;
}

QCoro::Task<QList<PendingNotificationRequest>>
FakeLocalNotificationCentre::pendingNotificationRequests() {
  record("pending");
  throwIfSet(pendingFailure);
  co_return QList<PendingNotificationRequest>(pending);
}

QCoro::Task<> FakeLocalNotificationCentre::cancel(int id) {
  record("cancel " + QString::number(id));
  throwIfSet(cancelFailure);
  cancelled.append(id);
  pending.removeIf([id](const PendingNotificationRequest& r) { return r.id == id; });
  co_return;
}

QCoro::Task<> FakeLocalNotificationCentre::cancelAll() {
  record("cancelAll");
  throwIfSet(cancelAllFailure);
  ++cancelAllCount;
  pending.clear();
  co_return;
}

void FakeLocalNotificationCentre::record(const QString& call) {
  calls.append(call);
  if (clock) callTimes.append(clock->now());
}

bool FakeLocalNotificationCentre::tap(std::optional<QString> payload, int id) {
  if (!m_onTap) return false;
  m_onTap(NotificationResponse{id, std::move(payload)});
  return true;
}
