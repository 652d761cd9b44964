#pragma once

#include <QCoro/QCoroTask>
#include <QMap>
#include <QObject>
#include <QString>
#include <optional>

// A data message of the push service: text keys to text values.
struct RemoteMessage {
  QMap<QString, QString> data;
  bool operator==(const RemoteMessage&) const = default;
};

// The push messaging service as the app sees it: a token that names this installation to the
// back end, and messages, told apart by whether the app was in the foreground when they came.
class PushMessaging : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  // The installation's token; throws when the service cannot give one now.
  virtual QCoro::Task<std::optional<QString>> getToken() = 0;

 signals:
  // A message that came while the app was in the foreground.
  void foregroundMessage(const RemoteMessage& message);
  // A message that came while it was not: the background handler's.
  void backgroundMessage(const RemoteMessage& message);
  // The service replaced the token.
  void tokenRefreshed(const QString& token);
};
