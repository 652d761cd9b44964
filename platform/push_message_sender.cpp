#include "platform/push_message_sender.h"

#include <QLocalSocket>

#include "platform/local_push_messaging.h"
#include "platform/push_frame_reader.h"

QString PushMessageSender::send(const QString& home, const QJsonObject& frame,
                                std::chrono::milliseconds timeout) {
  const QByteArray bytes = PushFrameReader::encode(frame);
  if (bytes.size() - 4 > PushFrameReader::kMaxFrameSize) {
    return QStringLiteral("The message is larger than %1 bytes").arg(PushFrameReader::kMaxFrameSize);
  }
  QLocalSocket socket;
  socket.connectToServer(LocalPushMessaging::socketPath(home));
  const int waitMs = static_cast<int>(timeout.count());
  if (!socket.waitForConnected(waitMs)) {
    return QStringLiteral("No app is taking push messages on the home %1 (%2)")
        .arg(home, socket.errorString());
  }
  socket.write(bytes);
  while (socket.bytesToWrite() > 0) {
    if (!socket.waitForBytesWritten(waitMs)) return socket.errorString();
  }
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(waitMs);
  return {};
}

QJsonObject PushMessageSender::dataFrame(const QString& messageText) {
  return QJsonObject{{"data", QJsonObject{{"message", messageText}}}};
}
