#pragma once

#include <QJsonObject>
#include <QMutex>
#include <QString>
#include <QThread>
#include <atomic>
#include <chrono>
#include <functional>

#include "platform/watch_session_delegate.h"

class QLocalSocket;

// The watch's end of the watch link (WatchLink), as the watch app sees its connectivity session.
// Activation completes, phone or not, once a first try to reach the phone has ended, with the
// application context last received (kept in the home across restarts); the phone is reachable
// while the watch is connected to it, and the session keeps trying to connect while it is not. The socket, the delegate's calls and the
// reply and error handlers all run on the link's own thread; the other operations may be called
// from any thread.
class WatchSession {
 public:
  using ReplyHandler = std::function<void(const QJsonObject& reply)>;
  using ErrorHandler = std::function<void(const QString& error)>;
  // Whether the process at the other end of a connection may use the link.
  using PeerCheck = std::function<bool(const QLocalSocket& socket)>;

  struct Setup {
    QString linkFolder;
    // Where the received context is kept.
    QString home;
    std::chrono::milliseconds reconnectInterval{1000};
    // A message whose reply has not come by then fails.
    std::chrono::milliseconds replyTimeout{10000};
    // Defaults to the same user as this process.
    PeerCheck peerCheck;
  };

  explicit WatchSession(Setup setup);
  // Stops the link's thread.
  ~WatchSession();
  WatchSession(const WatchSession&) = delete;
  WatchSession& operator=(const WatchSession&) = delete;

  // The link of this home: WatchLink::folder(), AppPaths::home().
  static Setup defaultSetup();

  // Set before `activate`; the delegate must outlive the session or be taken off first.
  void setDelegate(WatchSessionDelegate* delegate);
  void activate();
  WatchActivationState activationState() const { return m_state; }
  bool isReachable() const { return m_reachable; }
  QJsonObject receivedApplicationContext() const;

  // Sends a message that wants a reply; `error` runs instead when the session is not
  // activated, the phone is not reachable, the link ends or no reply comes in time.
  void sendMessage(const QJsonObject& message, ReplyHandler reply, ErrorHandler error);

  // Runs `work` on the link's thread, after what was handed to it before.
  void runOnLink(std::function<void()> work);
  bool isLinkThread() const { return QThread::currentThread() == &m_thread; }

 private:
  class Link;

  QString keptContextPath() const;

  Setup m_setup;
  QThread m_thread;
  Link* m_link;
  std::atomic<WatchSessionDelegate*> m_delegate = nullptr;
  std::atomic<WatchActivationState> m_state = WatchActivationState::notActivated;
  std::atomic<bool> m_reachable = false;
  mutable QMutex m_contextMutex;
  QJsonObject m_receivedContext;
};
