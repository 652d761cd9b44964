#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

#include "platform/push_frame_reader.h"

class QLocalSocket;

// One open connection of the watch link (WatchLink): writes the link's frames and reads them as
// they arrive. A frame that is not one of the link's forms is dropped with a log line; a frame
// that cannot be framed (empty, or above the cap) closes the connection. Lives in the thread of
// its socket.
class WatchLinkConnection : public QObject {
  Q_OBJECT
 public:
  // No reply wanted.
  static constexpr qint64 kNoReply = -1;

  // Takes a connected socket whose peer was checked; the socket becomes its child.
  explicit WatchLinkConnection(QLocalSocket* socket, QObject* parent = nullptr);

  void sendMessage(const QJsonObject& message, qint64 replyId = kNoReply);
  void sendReply(qint64 replyId, const QJsonObject& reply);
  void sendError(qint64 replyId, const QString& error);
  void sendApplicationContext(const QJsonObject& context);
  void sendUserInfo(const QJsonObject& userInfo);

  bool isOpen() const;
  // Ends the connection; `closed` follows.
  void close();

 signals:
  // `replyId` is kNoReply when the sender wants no reply.
  void messageReceived(const QJsonObject& message, qint64 replyId);
  void replyReceived(qint64 replyId, const QJsonObject& reply);
  void errorReceived(qint64 replyId, const QString& error);
  void applicationContextReceived(const QJsonObject& context);
  void userInfoReceived(const QJsonObject& userInfo);
  // Once, when the connection has ended for whatever reason.
  void closed();

 private:
  void read();
  void dispatch(const QJsonObject& frame);
  void write(const QJsonObject& frame);

  QLocalSocket* m_socket;
  PushFrameReader m_reader;
  bool m_closed = false;
};
