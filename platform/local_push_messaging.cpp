#include "platform/local_push_messaging.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QRandomGenerator>
#include <QSaveFile>

#include "platform/app_paths.h"
#include "platform/platform_log.h"
#include "platform/user_only_socket.h"

namespace {

constexpr qint64 kPushTokenMaxSize = 256;

std::optional<RemoteMessage> pushMessageOf(const QJsonValue& data) {
  if (!data.isObject()) return std::nullopt;
  RemoteMessage message;
  const QJsonObject object = data.toObject();
  for (auto it = object.begin(); it != object.end(); ++it) {
    if (!it.value().isString()) return std::nullopt;
    message.data.insert(it.key(), it.value().toString());
  }
  return message;
}

}  // namespace

LocalPushMessaging::LocalPushMessaging(QString home, std::function<bool()> isForeground,
                                       std::shared_ptr<Scheduler> scheduler)
    : m_home(home.isEmpty() ? AppPaths::home() : std::move(home)),
      m_isForeground(std::move(isForeground)),
      m_scheduler(scheduler ? std::move(scheduler) : Scheduler::current()),
      m_server(std::make_unique<QLocalServer>()) {
  if (!m_isForeground) {
    m_isForeground = [] { return QGuiApplication::applicationState() == Qt::ApplicationActive; };
  }
  m_server->setMaxPendingConnections(kMaxConnections);
  connect(m_server.get(), &QLocalServer::newConnection, this, &LocalPushMessaging::accept);
}

LocalPushMessaging::~LocalPushMessaging() {
  for (const Connection& connection : std::as_const(m_connections)) {
    m_scheduler->cancel(connection.timeout);
  }
  m_server->close();
}

QString LocalPushMessaging::folder(const QString& home) { return home + "/push"; }

QString LocalPushMessaging::socketPath(const QString& home) { return folder(home) + "/messages.sock"; }

QString LocalPushMessaging::tokenPath() const { return folder(m_home) + "/token"; }

bool LocalPushMessaging::preparePrivateFolder() const {
  if (UserOnlySocket::makePrivateFolder(folder(m_home))) return true;
  qCWarning(lcPlatform).noquote() << "Push messages: the folder" << folder(m_home)
                                  << "cannot be made private to this user";
  return false;
}

bool LocalPushMessaging::listen() {
  QString error;
  if (!UserOnlySocket::listen(*m_server, socketPath(m_home), &error)) {
    qCWarning(lcPlatform).noquote() << "Push messages:" << error;
    return false;
  }
  return true;
}

QCoro::Task<std::optional<QString>> LocalPushMessaging::getToken() {
  // Through a link or in someone else's folder the token would be another's to read or set.
  if (!preparePrivateFolder()) {
    throw std::runtime_error("The push folder in the app's home is not private to this user");
  }
  QFile file(tokenPath());
  if (file.open(QIODevice::ReadOnly)) {
    const QString token = QString::fromLatin1(file.read(kPushTokenMaxSize)).trimmed();
    if (!token.isEmpty()) co_return token;
  }
  const std::optional<QString> made = writeNewToken();
  if (!made) throw std::runtime_error("The push token cannot be stored in the app's home");
  co_return made;
}

bool LocalPushMessaging::refreshToken() {
  const std::optional<QString> token = writeNewToken();
  if (token) emit tokenRefreshed(*token);
  return token.has_value();
}

std::optional<QString> LocalPushMessaging::writeNewToken() {
  if (!preparePrivateFolder()) return std::nullopt;
  QByteArray random(32, '\0');
  QRandomGenerator::system()->generate(random.begin(), random.end());
  const QString token = QString::fromLatin1(random.toHex());
  QSaveFile file(tokenPath());
  if (!file.open(QIODevice::WriteOnly)) return std::nullopt;
  file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  file.write(token.toLatin1());
  if (!file.commit()) return std::nullopt;
  return token;
}

void LocalPushMessaging::accept() {
  while (QLocalSocket* socket = m_server->nextPendingConnection()) {
    socket->setParent(this);
    if (m_connections.size() >= kMaxConnections || !UserOnlySocket::peerIsThisUser(*socket)) {
      qCWarning(lcPlatform) << "Push messages: a connection was refused";
      socket->abort();
      socket->deleteLater();
      continue;
    }
    m_connections.insert(socket, {std::make_shared<PushFrameReader>(), 0});
    armTimeout(socket);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
      read(socket);
      const auto connection = m_connections.constFind(socket);
      if (connection == m_connections.constEnd()) return;
      if (!connection->reader->broken() && connection->reader->midFrame()) {
        qCWarning(lcPlatform) << "Push message dropped: the connection ended inside a frame";
      }
      drop(socket);
    });
    read(socket);
  }
}

void LocalPushMessaging::armTimeout(QLocalSocket* socket) {
  const auto connection = m_connections.find(socket);
  if (connection == m_connections.end()) return;
  m_scheduler->cancel(connection->timeout);
  connection->timeout =
      m_scheduler->schedule(kReadTimeout, [self = QPointer<LocalPushMessaging>(this), socket] {
        if (self) self->timeOut(socket);
      });
}

void LocalPushMessaging::timeOut(QLocalSocket* socket) {
  const auto connection = m_connections.constFind(socket);
  if (connection == m_connections.constEnd()) return;
  if (connection->reader->midFrame()) {
    qCWarning(lcPlatform) << "Push message dropped: the frame was not finished within"
                          << kReadTimeout.count() << "s";
  }
  drop(socket);
  socket->abort();
}

void LocalPushMessaging::drop(QLocalSocket* socket) {
  const auto connection = m_connections.constFind(socket);
  if (connection == m_connections.constEnd()) return;
  m_scheduler->cancel(connection->timeout);
  m_connections.erase(connection);
  socket->deleteLater();
}

void LocalPushMessaging::read(QLocalSocket* socket) {
  const auto connection = m_connections.constFind(socket);
  if (connection == m_connections.constEnd()) return;
  // Kept: a dispatched message may lead to this connection's end.
  const std::shared_ptr<PushFrameReader> reader = connection->reader;
  const QList<PushFrameReader::Frame> frames = reader->feed(socket->readAll());
  for (const PushFrameReader::Frame& frame : frames) {
    QString refusal = frame.problem;
    if (refusal.isEmpty()) {
      refusal = dispatch(frame.object);
    }
    if (!refusal.isEmpty()) qCWarning(lcPlatform).noquote() << "Push message dropped:" << refusal;
    answer(socket, refusal);
  }
  if (reader->broken()) {
    socket->disconnectFromServer();
  } else if (!frames.isEmpty()) {
    armTimeout(socket);
  }
}

void LocalPushMessaging::answer(QLocalSocket* socket, const QString& refusal) {
  // A sender that does not wait for the answer may be gone already.
  if (socket->state() != QLocalSocket::ConnectedState) return;
  QJsonObject reply{{"accepted", refusal.isEmpty()}};
  if (!refusal.isEmpty()) reply.insert("reason", refusal);
  socket->write(PushFrameReader::encode(reply));
}

QString LocalPushMessaging::dispatch(const QJsonObject& frame) {
  if (frame.value("refreshToken").toBool() && frame.size() == 1) {
    return refreshToken() ? QString() : QStringLiteral("the new token cannot be stored");
  }
  const std::optional<RemoteMessage> message =
      frame.size() == 1 ? pushMessageOf(frame.value("data")) : std::nullopt;
  if (!message) return QStringLiteral("a frame without a data map of texts");
  if (m_isForeground()) {
    emit foregroundMessage(*message);
  } else {
    emit backgroundMessage(*message);
  }
  return {};
}

#include "moc_local_push_messaging.cpp"
