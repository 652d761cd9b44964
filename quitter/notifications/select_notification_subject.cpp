#include "quitter/notifications/select_notification_subject.h"

void SelectNotificationSubject::add(const QString& payload) {
  if (m_receiver && m_onTap) {
    // A copy: the listener may replace itself while it runs.
    const auto onTap = m_onTap;
    onTap(payload);
  } else {
    m_kept = payload;
  }
}

void SelectNotificationSubject::listen(QObject* receiver,
                                       std::function<void(const QString&)> onTap) {
  m_receiver = receiver;
  m_onTap = std::move(onTap);
  if (m_kept) add(*std::exchange(m_kept, std::nullopt));
}
