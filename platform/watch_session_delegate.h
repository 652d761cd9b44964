#pragma once

#include <QJsonObject>
#include <QString>
#include <functional>

enum class WatchActivationState { notActivated, inactive, activated };

// What the watch's session tells its delegate. Every call comes on the link's own thread.
class WatchSessionDelegate {
 public:
  // Answers the phone's message; may be called from any thread.
  using ReplyHandler = std::function<void(const QJsonObject& reply)>;

  virtual ~WatchSessionDelegate() = default;

  virtual void activationDidComplete(WatchActivationState state, const QString& error) = 0;
  // A message that wants a reply.
  virtual void didReceiveMessage(const QJsonObject& message, const ReplyHandler& replyHandler) = 0;
  virtual void didReceiveMessage(const QJsonObject& message) = 0;
  virtual void didReceiveApplicationContext(const QJsonObject& context) = 0;
  virtual void didReceiveUserInfo(const QJsonObject& userInfo) = 0;
};
