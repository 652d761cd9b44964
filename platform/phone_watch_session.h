#pragma once

#include <QJsonObject>
#include <QList>
#include <QLocalServer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QLocalSocket;
class WatchLinkConnection;

// The phone's end of the watch link (WatchLink): it listens in the link folder; the watch that
// connects (the same user, checked on the connection) is the paired one and is reachable while
// connected; a later connection takes the place of an earlier one. The application context is
// kept in the home across restarts (latest wins) and handed to every watch that connects;
// user-info dictionaries wait, in order, for a watch to take them. Runs on the main loop.
class PhoneWatchSession : public QObject {
  Q_OBJECT
 public:
  // The answer to a message; its result is the reply, which is sent when the watch wants one.
  using MessageHandler = std::function<QJsonObject(const QJsonObject& message)>;
  // Whether the process at the other end of a connection may use the link.
  using PeerCheck = std::function<bool(const QLocalSocket& socket)>;

  struct Setup {
    QString linkFolder;
    // Where the context is kept.
    QString home;
    // Defaults to the same user as this process.
    PeerCheck peerCheck;
  };

  explicit PhoneWatchSession(Setup setup, QObject* parent = nullptr);
  ~PhoneWatchSession() override;

  // The link of this home: WatchLink::folder(), AppPaths::home().
  static Setup defaultSetup();

  // False, with the reason in `error`, when the link's socket cannot be made.
  bool listen(QString* error);

  void setMessageHandler(MessageHandler handler);

  bool isReachable() const;
  // False when the watch is not reachable (nothing is sent).
  bool sendMessage(const QJsonObject& message);
  // Replaces the context (an equal one is not sent again); false when it cannot be kept.
  bool updateApplicationContext(const QJsonObject& context);
  QJsonObject applicationContext() const { return m_context; }
  void transferUserInfo(const QJsonObject& userInfo);

 signals:
  void reachabilityChanged(bool reachable);

 private:
  QString contextPath() const;
  void accept();
  void take(QLocalSocket* socket);
  void answer(WatchLinkConnection& watch, const QJsonObject& message, qint64 replyId);
  void flushUserInfo();

  Setup m_setup;
  QLocalServer m_server;
  QPointer<WatchLinkConnection> m_watch;
  MessageHandler m_handler;
  QJsonObject m_context;
  QList<QJsonObject> m_pendingUserInfo;
};
