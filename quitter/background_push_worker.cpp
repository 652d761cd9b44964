#include "quitter/background_push_worker.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <memory>

#include "common/infrastructure/disk/file_manager.h"
#include "platform/crash_reporter.h"
#include "platform/push_frame_reader.h"
#include "platform/scheduler.h"
#include "platform/service_registry.h"
#include "quitter/analytics/analytics_manager.h"
#include "quitter/app_log.h"
#include "quitter/push/push_message_handler.h"
#include "quitter/setup_dependencies.h"

void BackgroundPushWorker::start(const RemoteMessage& message) {
  QJsonObject data;
  for (auto it = message.data.cbegin(); it != message.data.cend(); ++it) {
    data.insert(it.key(), it.value());
  }
  auto* worker = new QProcess(QCoreApplication::instance());
  worker->setProcessChannelMode(QProcess::ForwardedChannels);
  QObject::connect(worker, &QProcess::finished, worker, &QObject::deleteLater);
  QObject::connect(worker, &QProcess::errorOccurred, worker, [worker](QProcess::ProcessError) {
    qCWarning(lcApp).noquote() << "The background push worker failed:" << worker->errorString();
    worker->deleteLater();
  });
  worker->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--") + kOption});
  worker->write(QJsonDocument(data).toJson(QJsonDocument::Compact));
  worker->closeWriteChannel();
}

QCoro::Task<int> BackgroundPushWorker::backgroundFirebaseMessageHandler(QByteArray input) {
  if (input.size() > PushFrameReader::kMaxFrameSize) {
    qCWarning(lcApp) << "Push message dropped: larger than" << PushFrameReader::kMaxFrameSize
                     << "bytes";
    co_return 1;
  }
  const QJsonObject data = QJsonDocument::fromJson(input).object();
  RemoteMessage message;
  for (auto it = data.begin(); it != data.end(); ++it) {
    if (it.value().isString()) message.data.insert(it.key(), it.value().toString());
  }
  co_await setupProductionGetIt(std::make_shared<Scheduler>());
  FileManager::initAppDirectories();
  AnalyticsManager().logFirebaseBackgroundNotification();
  if (message.data.isEmpty()) co_return 0;
  try {
    // Awaited: the worker ends with the handling.
    co_await getIt<PushMessageHandler>()->handleMessage(message, HandlingType::background);
  } catch (const std::exception& error) {
    CrashReporter::instance().recordUncaught(error, "Handling a push message failed");
    co_return 1;
  }
  co_return 0;
}
