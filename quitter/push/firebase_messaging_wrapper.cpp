#include "quitter/push/firebase_messaging_wrapper.h"

#include <QPointer>
#include <chrono>

#include "platform/crash_reporter.h"
#include "platform/detached_task.h"
#include "platform/scheduler.h"
#include "quitter/analytics/analytics_manager.h"
#include "quitter/crash_reporting/crashlytics_manager.h"
#include "quitter/push/firebase_token_database.h"
#include "quitter/push/push_message_handler.h"

FirebaseMessagingWrapper::FirebaseMessagingWrapper(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services)) {}

void FirebaseMessagingWrapper::init() {
  connect(m_services.messaging.get(), &PushMessaging::foregroundMessage, this,
          &FirebaseMessagingWrapper::foregroundFirebaseMessageHandler);
  runDetached(fetchToken(0), "Fetching the push token failed");
  connect(m_services.messaging.get(), &PushMessaging::tokenRefreshed, this,
          [this](const QString& token) { saveToken(token); });
}

void FirebaseMessagingWrapper::saveToken(const std::optional<QString>& token) {
  if (!token) return;
  m_services.tokens->save(*token);
  runDetached(m_services.registerToken(), "Registering the push token failed");
}

void FirebaseMessagingWrapper::foregroundFirebaseMessageHandler(const RemoteMessage& message) {
  AnalyticsManager().logFirebaseForegroundNotification();
  if (message.data.isEmpty()) return;
  runDetached(handleReported(m_services.handler, message, HandlingType::foreground),
              "Handling a push message failed");
}

QCoro::Task<bool> FirebaseMessagingWrapper::handleReported(
    std::shared_ptr<PushMessageHandler> handler, RemoteMessage message, HandlingType type) {
  try {
    co_await handler->handleMessage(std::move(message), type);
  } catch (const std::exception& error) {
    CrashReporter::instance().recordNonFatal("Handling a push message failed",
                                             QString::fromUtf8(error.what()));
    co_return false;
  }
  co_return true;
}

QCoro::Task<> FirebaseMessagingWrapper::fetchToken(int attempt) {
  const QPointer<FirebaseMessagingWrapper> self(this);
  std::optional<QString> token;
  QString failure;
  try {
    token = co_await m_services.messaging->getToken();
  } catch (const std::exception& error) {
    failure = QString::fromUtf8(error.what());
  }
  if (!self) co_return;
  if (failure.isNull()) {
    saveToken(token);
    co_return;
  }
  if (attempt < kTokenRetries) {
    // The retry runs on its own: the failed attempt ends here.
    m_services.scheduler->schedule(std::chrono::seconds(5 * (attempt + 1)), [self, attempt] {
      if (self) runDetached(self->fetchToken(attempt + 1), "Fetching the push token failed");
    });
    co_return;
  }
  CrashlyticsManager().recordError(failure, kTokenFailureReason);
}

#include "moc_firebase_messaging_wrapper.cpp"
