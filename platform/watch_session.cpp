#include "platform/watch_session.h"

#include <QHash>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

#include "platform/app_paths.h"
#include "platform/platform_log.h"
#include "platform/user_only_socket.h"
#include "platform/watch_link.h"
#include "platform/watch_link_connection.h"

// The session's side of the socket; lives on the link's thread.
class WatchSession::Link : public QObject {
 public:
  explicit Link(WatchSession& session)
      : m_session(session), m_reconnect(new QTimer(this)), m_keepContext(new QTimer(this)) {
    m_reconnect->setSingleShot(true);
    m_reconnect->setInterval(session.m_setup.reconnectInterval);
    connect(m_reconnect, &QTimer::timeout, this, &Link::connectToPhone);
    // Each write of the file waits for the disk: contexts that come in a burst are kept once,
    // the newest, when the frames read so far are handled.
    m_keepContext->setSingleShot(true);
    m_keepContext->setInterval(0);
    connect(m_keepContext, &QTimer::timeout, this, &Link::keepReceivedContext);
  }

  // A context not yet kept is kept before the link goes.
  ~Link() override {
    if (m_keepContext->isActive()) keepReceivedContext();
  }

  // Completes once the first try to reach the phone has ended, whatever its outcome, so that a
  // phone that runs already is reachable when the delegate hears of the activation.
  void activate() {
    if (m_session.m_state == WatchActivationState::activated) {
      tellActivated();
      return;
    }
    if (m_activating) return;
    m_activating = true;
    {
      const QMutexLocker lock(&m_session.m_contextMutex);
      m_session.m_receivedContext = WatchLink::loadKeptContext(m_session.keptContextPath());
    }
    connectToPhone();
  }

  void send(const QJsonObject& message, const ReplyHandler& reply, const ErrorHandler& error) {
    if (m_session.m_state != WatchActivationState::activated) {
      error(QStringLiteral("the session is not activated"));
      return;
    }
    if (!m_connection) {
      error(QStringLiteral("the phone is not reachable"));
      return;
    }
    const qint64 id = m_nextReplyId++;
    auto* timeout = new QTimer(this);
    timeout->setSingleShot(true);
    connect(timeout, &QTimer::timeout, this,
            [this, id] { fail(id, QStringLiteral("the phone did not answer in time")); });
    m_pending.insert(id, {reply, error, timeout});
    timeout->start(m_session.m_setup.replyTimeout);
    m_connection->sendMessage(message, id);
  }

 private:
  void finishActivation() {
    if (!m_activating) return;
    m_activating = false;
    m_session.m_state = WatchActivationState::activated;
    tellActivated();
  }

  void tellActivated() {
    if (WatchSessionDelegate* delegate = m_session.m_delegate) {
      delegate->activationDidComplete(WatchActivationState::activated, {});
    }
  }

  void retryLater() {
    m_reconnect->start();
    finishActivation();
  }

  struct Pending {
    ReplyHandler reply;
    ErrorHandler error;
    QTimer* timeout;
  };

  void connectToPhone() {
    if (m_connection || m_connecting) return;
    const QString folder = m_session.m_setup.linkFolder;
    if (!UserOnlySocket::makePrivateFolder(folder)) {
      qCWarning(lcPlatform).noquote()
          << "Watch link: the folder" << folder << "cannot be made private to this user";
      retryLater();
      return;
    }
    auto* socket = new QLocalSocket(this);
    m_connecting = socket;
    connect(socket, &QLocalSocket::connected, this, [this, socket] { connected(socket); });
    connect(socket, &QLocalSocket::errorOccurred, this, [this, socket] {
      if (m_connecting != socket) return;
      m_connecting = nullptr;
      socket->deleteLater();
      retryLater();
    });
    socket->connectToServer(WatchLink::socketPath(folder));
  }

  void connected(QLocalSocket* socket) {
    m_connecting = nullptr;
    const PeerCheck& peerCheck = m_session.m_setup.peerCheck;
    if (!(peerCheck ? peerCheck(*socket) : UserOnlySocket::peerIsThisUser(*socket))) {
      qCWarning(lcPlatform) << "Watch link: the phone's end belongs to another user";
      socket->disconnect(this);
      socket->abort();
      socket->deleteLater();
      retryLater();
      return;
    }
    socket->disconnect(this);
    auto* connection = new WatchLinkConnection(socket, this);
    m_connection = connection;
    connect(connection, &WatchLinkConnection::messageReceived, this, &Link::received);
    connect(connection, &WatchLinkConnection::replyReceived, this, &Link::replied);
    connect(connection, &WatchLinkConnection::errorReceived, this, &Link::fail);
    connect(connection, &WatchLinkConnection::applicationContextReceived, this,
            &Link::contextReceived);
    connect(connection, &WatchLinkConnection::userInfoReceived, this,
            [this](const QJsonObject& userInfo) {
              if (WatchSessionDelegate* delegate = m_session.m_delegate) {
                delegate->didReceiveUserInfo(userInfo);
              }
            });
    connect(connection, &WatchLinkConnection::closed, this, [this, connection] {
      connection->deleteLater();
      m_connection = nullptr;
      m_session.m_reachable = false;
      for (const qint64 id : m_pending.keys()) {
        fail(id, QStringLiteral("the link to the phone ended"));
      }
      m_reconnect->start();
    });
    m_session.m_reachable = true;
    finishActivation();
  }

  void received(const QJsonObject& message, qint64 replyId) {
    WatchSessionDelegate* delegate = m_session.m_delegate;
    if (replyId == WatchLinkConnection::kNoReply) {
      if (delegate) delegate->didReceiveMessage(message);
      return;
    }
    if (!delegate) {
      m_connection->sendError(replyId, QStringLiteral("the watch does not answer messages"));
      return;
    }
    const QPointer<WatchLinkConnection> connection(m_connection);
    const QPointer<Link> self(this);
    delegate->didReceiveMessage(message, [self, connection, replyId](const QJsonObject& reply) {
      if (!self) return;
      QMetaObject::invokeMethod(self.data(), [connection, replyId, reply] {
        if (connection) connection->sendReply(replyId, reply);
      });
    });
  }

  void replied(qint64 replyId, const QJsonObject& reply) {
    const std::optional<Pending> pending = take(replyId);
    if (pending) pending->reply(reply);
  }

  void fail(qint64 replyId, const QString& error) {
    const std::optional<Pending> pending = take(replyId);
    if (pending) pending->error(error);
  }

  std::optional<Pending> take(qint64 replyId) {
    const auto found = m_pending.constFind(replyId);
    if (found == m_pending.constEnd()) return std::nullopt;
    Pending pending = *found;
    m_pending.erase(found);
    pending.timeout->deleteLater();
    return pending;
  }

  void contextReceived(const QJsonObject& context) {
    {
      const QMutexLocker lock(&m_session.m_contextMutex);
      if (context == m_session.m_receivedContext) return;
      m_session.m_receivedContext = context;
    }
    m_keepContext->start();
    if (WatchSessionDelegate* delegate = m_session.m_delegate) {
      delegate->didReceiveApplicationContext(context);
    }
  }

  void keepReceivedContext() {
    m_keepContext->stop();
    const QJsonObject context = m_session.receivedApplicationContext();
    if (!WatchLink::keepContext(m_session.keptContextPath(), context)) {
      qCWarning(lcPlatform) << "Watch link: the received context cannot be kept in the home";
    }
  }

  WatchSession& m_session;
  QTimer* m_reconnect;
  QTimer* m_keepContext;
  QLocalSocket* m_connecting = nullptr;
  bool m_activating = false;
  WatchLinkConnection* m_connection = nullptr;
  QHash<qint64, Pending> m_pending;
  qint64 m_nextReplyId = 0;
};

WatchSession::WatchSession(Setup setup) : m_setup(std::move(setup)), m_link(new Link(*this)) {
  m_thread.setObjectName("watch-link");
  m_link->moveToThread(&m_thread);
  QObject::connect(&m_thread, &QThread::finished, m_link, &QObject::deleteLater);
  m_thread.start();
}

WatchSession::~WatchSession() {
  m_thread.quit();
  m_thread.wait();
}

WatchSession::Setup WatchSession::defaultSetup() {
  Setup setup;
  setup.linkFolder = WatchLink::folder();
  setup.home = AppPaths::home();
  return setup;
}

QString WatchSession::keptContextPath() const {
  return m_setup.home + "/watch/received_application_context.json";
}

void WatchSession::setDelegate(WatchSessionDelegate* delegate) { m_delegate = delegate; }

void WatchSession::activate() {
  runOnLink([this] { m_link->activate(); });
}

QJsonObject WatchSession::receivedApplicationContext() const {
  const QMutexLocker lock(&m_contextMutex);
  return m_receivedContext;
}

void WatchSession::sendMessage(const QJsonObject& message, ReplyHandler reply, ErrorHandler error) {
  // On the link's thread the message leaves before anything handed to the link later.
  if (isLinkThread()) {
    m_link->send(message, reply, error);
    return;
  }
  runOnLink([this, message, reply = std::move(reply), error = std::move(error)] {
    m_link->send(message, reply, error);
  });
}

void WatchSession::runOnLink(std::function<void()> work) {
  QMetaObject::invokeMethod(m_link, std::move(work), Qt::QueuedConnection);
}
