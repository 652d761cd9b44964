#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include "platform/local_notification_centre.h"

class QLabel;
class QVBoxLayout;

// The notification tools for developers: every kind of the app's notifications on demand (with
// sample data, or from the real schedulers with a short delay), the two prompt cadences reset,
// the live sessions' streaming banner forced, and the notifications the centre holds pending,
// listed and cancelled.
class DebugNotificationsScreen : public QWidget {
  Q_OBJECT
 public:
  explicit DebugNotificationsScreen(QWidget* parent = nullptr);

  // Asks the centre for its pending notifications and lists them once they come.
  void updatePendingNotificationsRequests();

 private:
  void addSections(QVBoxLayout* column);
  void showPending(const QList<PendingNotificationRequest>& pending);
  void toast(const QString& message);

  QPointer<QLabel> m_pendingCount;
  QVBoxLayout* m_pendingList = nullptr;
};
