#pragma once

#include <QJsonObject>
#include <QString>
#include <chrono>

// The sending end of the push socket (LocalPushMessaging), for the shell command and tests: one
// frame to the app that runs on a home. Blocks until the frame is written.
class PushMessageSender {
 public:
  // Empty when the frame was handed over, else what went wrong.
  static QString send(const QString& home, const QJsonObject& frame,
                      std::chrono::milliseconds timeout = std::chrono::seconds(5));
  // A data message: {"data": {"message": messageText}}.
  static QJsonObject dataFrame(const QString& messageText);
};
