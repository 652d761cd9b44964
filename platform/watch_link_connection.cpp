#include "platform/watch_link_connection.h"

#include <QJsonValue>
#include <cmath>
#include <QLocalSocket>

#include "platform/platform_log.h"

namespace {

// Reply ids are whole numbers a JSON number holds exactly.
constexpr double kWatchLinkLargestReplyId = 9007199254740991.0;  // 2^53 - 1

// A reply id as the frame carries it: a whole number from 0, else none.
std::optional<qint64> watchLinkReplyId(const QJsonValue& value) {
  if (!value.isDouble()) return std::nullopt;
  const double number = value.toDouble();
  if (!(number >= 0 && number <= kWatchLinkLargestReplyId) || number != std::floor(number)) {
    return std::nullopt;
  }
  return static_cast<qint64>(number);
}

}  // namespace

WatchLinkConnection::WatchLinkConnection(QLocalSocket* socket, QObject* parent)
    : QObject(parent), m_socket(socket) {
  m_socket->setParent(this);
  connect(m_socket, &QLocalSocket::readyRead, this, &WatchLinkConnection::read);
  connect(m_socket, &QLocalSocket::disconnected, this, [this] {
    if (m_closed) return;
    m_closed = true;
    emit closed();
  });
}

bool WatchLinkConnection::isOpen() const {
  return !m_closed && m_socket->state() == QLocalSocket::ConnectedState;
}

void WatchLinkConnection::close() {
  if (m_closed) return;
  m_closed = true;
  m_socket->abort();
  emit closed();
}

void WatchLinkConnection::sendMessage(const QJsonObject& message, qint64 replyId) {
  QJsonObject frame{{"message", message}};
  if (replyId != kNoReply) frame.insert("replyId", replyId);
  write(frame);
}

void WatchLinkConnection::sendReply(qint64 replyId, const QJsonObject& reply) {
  write({{"reply", reply}, {"replyId", replyId}});
}

void WatchLinkConnection::sendError(qint64 replyId, const QString& error) {
  write({{"error", error}, {"replyId", replyId}});
}

void WatchLinkConnection::sendApplicationContext(const QJsonObject& context) {
  write({{"applicationContext", context}});
}

void WatchLinkConnection::sendUserInfo(const QJsonObject& userInfo) {
  write({{"userInfo", userInfo}});
}

void WatchLinkConnection::write(const QJsonObject& frame) {
  if (!isOpen()) return;
  const QByteArray bytes = PushFrameReader::encode(frame);
  if (bytes.size() - 4 > PushFrameReader::kMaxFrameSize) {
    qCWarning(lcPlatform) << "Watch link: a frame above the size cap was not sent";
    return;
  }
  m_socket->write(bytes);
}

void WatchLinkConnection::read() {
  if (m_closed) return;
  const QList<PushFrameReader::Frame> frames = m_reader.feed(m_socket->readAll());
  for (const PushFrameReader::Frame& frame : frames) {
    if (!frame.problem.isEmpty()) {
      qCWarning(lcPlatform).noquote() << "Watch link: dropped" << frame.problem;
      continue;
    }
    dispatch(frame.object);
    // A receiver may have ended the connection.
    if (m_closed) return;
  }
  if (m_reader.broken()) close();
}

void WatchLinkConnection::dispatch(const QJsonObject& frame) {
  const std::optional<qint64> replyId = watchLinkReplyId(frame.value("replyId"));
  const bool hasReplyId = frame.contains("replyId");
  if (hasReplyId && !replyId) {
    qCWarning(lcPlatform) << "Watch link: dropped a frame with a bad reply id";
    return;
  }
  if (frame.size() == (hasReplyId ? 2 : 1) && frame.value("message").isObject()) {
    emit messageReceived(frame.value("message").toObject(), replyId.value_or(kNoReply));
  } else if (frame.size() == 2 && replyId && frame.value("reply").isObject()) {
    emit replyReceived(*replyId, frame.value("reply").toObject());
  } else if (frame.size() == 2 && replyId && frame.value("error").isString()) {
    emit errorReceived(*replyId, frame.value("error").toString());
  } else if (frame.size() == 1 && frame.value("applicationContext").isObject()) {
    emit applicationContextReceived(frame.value("applicationContext").toObject());
  } else if (frame.size() == 1 && frame.value("userInfo").isObject()) {
    emit userInfoReceived(frame.value("userInfo").toObject());
  } else {
    qCWarning(lcPlatform) << "Watch link: dropped a frame of no known form";
  }
}

#include "moc_watch_link_connection.cpp"
