#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

// The payload texts of notifications tapped while the app runs. Each tap is delivered once: to
// the listener when there is one, else kept (the last one only) for the next listener.
class SelectNotificationSubject {
 public:
  void add(const QString& payload);
  // Replaces the listener; it hears a kept tap at once. It stops when `receiver` goes.
  void listen(QObject* receiver, std::function<void(const QString&)> onTap);

 private:
  QPointer<QObject> m_receiver;
  std::function<void(const QString&)> m_onTap;
  std::optional<QString> m_kept;
};
