#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>

#include "platform/push_messaging.h"

// Push messages that come while the app is not in the foreground are handled by a worker of
// their own: this program started again with --push-message, the message's data on its
// standard input. The worker builds its own registry, catalogue and notification centre and
// shares only the stores in the home with the app.
class BackgroundPushWorker {
 public:
  static constexpr const char* kOption = "push-message";

  // In the app: starts a worker for `message`.
  static void start(const RemoteMessage& message);

  // In the worker: handles the message that `input` holds; answers the exit code.
  static QCoro::Task<int> backgroundFirebaseMessageHandler(QByteArray input);
};
