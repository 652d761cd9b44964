#include "platform/phone_watch_session.h"

#include <QLocalSocket>

#include "platform/app_paths.h"
#include "platform/platform_log.h"
#include "platform/user_only_socket.h"
#include "platform/watch_link.h"
#include "platform/watch_link_connection.h"

PhoneWatchSession::PhoneWatchSession(Setup setup, QObject* parent)
    : QObject(parent), m_setup(std::move(setup)) {
  if (!m_setup.peerCheck) m_setup.peerCheck = UserOnlySocket::peerIsThisUser;
  m_context = WatchLink::loadKeptContext(contextPath());
  connect(&m_server, &QLocalServer::newConnection, this, &PhoneWatchSession::accept);
}

PhoneWatchSession::~PhoneWatchSession() {
  if (m_watch) m_watch->close();
  m_server.close();
}

PhoneWatchSession::Setup PhoneWatchSession::defaultSetup() {
  return {WatchLink::folder(), AppPaths::home(), {}};
}

QString PhoneWatchSession::contextPath() const {
  return m_setup.home + "/watch/application_context.json";
}

bool PhoneWatchSession::listen(QString* error) {
  return UserOnlySocket::listen(m_server, WatchLink::socketPath(m_setup.linkFolder), error);
}

void PhoneWatchSession::setMessageHandler(MessageHandler handler) {
  m_handler = std::move(handler);
}

bool PhoneWatchSession::isReachable() const { return m_watch && m_watch->isOpen(); }

bool PhoneWatchSession::sendMessage(const QJsonObject& message) {
  if (!isReachable()) return false;
  m_watch->sendMessage(message);
  return true;
}

bool PhoneWatchSession::updateApplicationContext(const QJsonObject& context) {
  if (context == m_context) return true;
  if (!WatchLink::keepContext(contextPath(), context)) {
    qCWarning(lcPlatform) << "Watch link: the application context cannot be kept in the home";
    return false;
  }
  m_context = context;
  if (isReachable()) m_watch->sendApplicationContext(m_context);
  return true;
}

void PhoneWatchSession::transferUserInfo(const QJsonObject& userInfo) {
  m_pendingUserInfo.append(userInfo);
  flushUserInfo();
}

void PhoneWatchSession::flushUserInfo() {
  if (!isReachable()) return;
  for (const QJsonObject& userInfo : std::as_const(m_pendingUserInfo)) {
    m_watch->sendUserInfo(userInfo);
  }
  m_pendingUserInfo.clear();
}

void PhoneWatchSession::accept() {
  while (QLocalSocket* socket = m_server.nextPendingConnection()) {
    if (!m_setup.peerCheck(*socket)) {
      qCWarning(lcPlatform) << "Watch link: a connection of another user was refused";
      socket->abort();
      socket->deleteLater();
      continue;
    }
    take(socket);
  }
}

void PhoneWatchSession::take(QLocalSocket* socket) {
  if (m_watch) {
    m_watch->close();
  }
  auto* watch = new WatchLinkConnection(socket, this);
  m_watch = watch;
  connect(watch, &WatchLinkConnection::messageReceived, this,
          [this, watch](const QJsonObject& message, qint64 replyId) {
            answer(*watch, message, replyId);
          });
  connect(watch, &WatchLinkConnection::closed, this, [this, watch] {
    watch->deleteLater();
    if (m_watch == watch) {
      m_watch.clear();
      emit reachabilityChanged(false);
    }
  });
  if (!m_context.isEmpty()) watch->sendApplicationContext(m_context);
  flushUserInfo();
  emit reachabilityChanged(true);
}

void PhoneWatchSession::answer(WatchLinkConnection& watch, const QJsonObject& message,
                               qint64 replyId) {
  const bool wantsReply = replyId != WatchLinkConnection::kNoReply;
  if (!m_handler) {
    if (wantsReply) watch.sendError(replyId, QStringLiteral("the phone does not answer messages"));
    return;
  }
  const QJsonObject reply = m_handler(message);
  if (wantsReply) watch.sendReply(replyId, reply);
}

#include "moc_phone_watch_session.cpp"
