#include "testing/fake_local_notification_centre.h"

#include <algorithm>
#include <utility>

#include "testing/throw_if_set.h"

QCoro::Task<bool> FakeLocalNotificationCentre::initialize(TapCallback onTap) {
  calls.append("initialize");
  ++initializeCount;
  throwIfSet(initializeFailure);
  m_onTap = std::move(onTap);
  co_return initializeAnswer;
}

QCoro::Task<NotificationAppLaunchDetails>
FakeLocalNotificationCentre::getNotificationAppLaunchDetails() {
  calls.append("launchDetails");
  co_return launchDetails;
}

QCoro::Task<> FakeLocalNotificationCentre::show(int id, QString title, QString body,
                                                NotificationDetails details,
                                                std::optional<QString> payload) {
  calls.append("show " + QString::number(id));
  throwIfSet(showFailure);
  shown.append({id, std::move(title), std::move(body), std::move(details), std::move(payload)});
  co_return;
}

QCoro::Task<> FakeLocalNotificationCentre::zonedSchedule(int id, QString title, QString body,
                                                         QDateTime scheduledDate,
                                                         NotificationDetails details,
                                                         std::optional<QString> payload) {
  calls.append("zonedSchedule " + QString::number(id));
  throwIfSet(scheduleFailure);
  PendingNotificationRequest request{id,           std::move(title),         std::move(body),
                                     std::move(payload), std::move(scheduledDate), std::move(details)};
  auto same = std::find_if(pending.begin(), pending.end(),
                           [id](const PendingNotificationRequest& r) { return r.id == id; });
  if (same != pending.end()) {
    *same = std::move(request);
  } else {
    pending.append(std::move(request));
  }
  co_return;
}

QCoro::Task<QList<PendingNotificationRequest>>
FakeLocalNotificationCentre::pendingNotificationRequests() {
  calls.append("pending");
  throwIfSet(pendingFailure);
  co_return pending;
}

QCoro::Task<> FakeLocalNotificationCentre::cancel(int id) {
  calls.append("cancel " + QString::number(id));
  throwIfSet(cancelFailure);
  cancelled.append(id);
  pending.removeIf([id](const PendingNotificationRequest& r) { return r.id == id; });
  co_return;
}

QCoro::Task<> FakeLocalNotificationCentre::cancelAll() {
  calls.append("cancelAll");
  throwIfSet(cancelAllFailure);
  ++cancelAllCount;
  pending.clear();
  co_return;
}

bool FakeLocalNotificationCentre::tap(std::optional<QString> payload, int id) {
  if (!m_onTap) return false;
  m_onTap(NotificationResponse{id, std::move(payload)});
  return true;
}
