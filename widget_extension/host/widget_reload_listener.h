#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

// Hears the phone's requests to reload all timelines: each connection of the same user to the
// app group's reload socket is one request; anyone else's is closed unheard.
class WidgetReloadListener : public QObject {
  Q_OBJECT
 public:
  explicit WidgetReloadListener(QObject* parent = nullptr);

  // False, with the reason in `error`, when the socket cannot be listened on.
  bool listen(const QString& groupFolder, QString* error);

 signals:
  void reloadRequested();

 private:
  void takeConnections();

  QLocalServer m_server;
};
