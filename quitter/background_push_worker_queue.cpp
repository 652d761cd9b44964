#include "quitter/background_push_worker_queue.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "quitter/app_log.h"
#include "quitter/background_push_worker.h"

BackgroundPushWorkerQueue::BackgroundPushWorkerQueue(QObject* parent, QString program,
                                                     QStringList arguments)
    : QObject(parent),
      m_program(program.isEmpty() ? QCoreApplication::applicationFilePath() : std::move(program)),
      m_arguments(m_program == QCoreApplication::applicationFilePath() && arguments.isEmpty()
                      ? QStringList{QStringLiteral("--") + BackgroundPushWorker::kOption}
                      : std::move(arguments)) {}

BackgroundPushWorkerQueue::~BackgroundPushWorkerQueue() {
  // Ended with the app, as the workers' parent would end them: their ends tell nobody.
  for (QProcess* worker : std::as_const(m_running)) worker->disconnect(this);
}

void BackgroundPushWorkerQueue::start(const RemoteMessage& message) {
  QJsonObject data;
  for (auto it = message.data.cbegin(); it != message.data.cend(); ++it) {
    data.insert(it.key(), it.value());
  }
  m_waiting.enqueue(QJsonDocument(data).toJson(QJsonDocument::Compact));
  startNext();
}

void BackgroundPushWorkerQueue::startNext() {
  while (!m_waiting.isEmpty() && running() < kMaxRunning) {
    auto* worker = new QProcess(this);
    worker->setProcessChannelMode(QProcess::ForwardedChannels);
    m_running.insert(worker);
    connect(worker, &QProcess::finished, this, [this, worker] { ended(worker); });
    connect(worker, &QProcess::errorOccurred, this, [this, worker](QProcess::ProcessError error) {
      qCWarning(lcApp).noquote() << "The background push worker failed:" << worker->errorString();
      // A worker that never started sends no `finished`. Queued: this may come from within
      // `start`, inside the loop below.
      if (error == QProcess::FailedToStart) {
        QMetaObject::invokeMethod(this, [this, worker] { ended(worker); }, Qt::QueuedConnection);
      }
    });
    const QByteArray input = m_waiting.dequeue();
    worker->start(m_program, m_arguments);
    if (worker->state() == QProcess::NotRunning) continue;
    worker->write(input);
    worker->closeWriteChannel();
  }
}

void BackgroundPushWorkerQueue::ended(QProcess* worker) {
  if (!m_running.remove(worker)) return;
  worker->deleteLater();
  startNext();
}

#include "moc_background_push_worker_queue.cpp"
