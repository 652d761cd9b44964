#pragma once

#include <QHash>
#include <QJsonObject>
#include <functional>
#include <memory>

#include "platform/push_frame_reader.h"
#include "platform/push_messaging.h"

class QLocalServer;
class QLocalSocket;

// The push service of the desktop build. The token is made once and kept in the folder "push"
// of the app's home; messages arrive through a local socket there that only the owning user can
// open (the folder 0700, the socket 0600, every peer's user checked). A frame (PushFrameReader)
// holds {"data": {text: text, ...}} for a data message or {"refreshToken": true}. A frame that
// is malformed, too big or cut short is dropped with a log line; the connection of a frame that
// cannot be framed is closed.
class LocalPushMessaging : public PushMessaging {
  Q_OBJECT
 public:
  // Connections at once; a further one is closed at once.
  static constexpr int kMaxConnections = 16;

  // `home` defaults to the app's home; `isForeground` to whether the application is active.
  explicit LocalPushMessaging(QString home = {}, std::function<bool()> isForeground = {});
  ~LocalPushMessaging() override;

  static QString folder(const QString& home);
  static QString socketPath(const QString& home);

  // Starts taking messages; false, with a log line, when the socket cannot be made.
  bool listen();

  QCoro::Task<std::optional<QString>> getToken() override;
  // Replaces the token and tells `tokenRefreshed`.
  void refreshToken();

 private:
  QString tokenPath() const;
  std::optional<QString> writeNewToken();
  void accept();
  void read(QLocalSocket* socket);
  void dispatch(const QJsonObject& frame);

  QString m_home;
  std::function<bool()> m_isForeground;
  std::unique_ptr<QLocalServer> m_server;
  QHash<QLocalSocket*, std::shared_ptr<PushFrameReader>> m_readers;
};
