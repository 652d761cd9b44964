#include "platform/native_host_heart_recovery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QJsonArray>
#include <QJsonDocument>
#include <QVariantList>
#include <QVariantMap>

#include "platform/app_paths.h"
#include "platform/native_host.h"
#include "platform/platform_exception.h"
#include "platform/platform_log.h"

NativeHostHeartRecovery::NativeHostHeartRecovery(NativeHost* host)
    : QObject(host), m_host(host) {
  host->setMethodCallHandler(
      kChannel, [](const QString& method, const QVariant& arguments) -> QCoro::Task<QVariant> {
        const std::optional<QJsonObject> file = readFile();
        if (method == "availability") co_return availabilityOf(file);
        // Nobody can be asked on the desktop: the file's answer stands.
        if (method == "authorization-status" || method == "request-authorization") {
          co_return authorizationOf(file);
        }
        if (method == "read-resting-heart-rate") {
          const QVariantMap bounds = arguments.toMap();
          co_return samplesOf(file, bounds.value("from").toLongLong(),
                              bounds.value("to").toLongLong());
        }
        // There is no provider to install on the desktop.
        if (method == "install-provider") co_return QVariant();
        throw MissingPluginException(method + " on channel " + kChannel);
      });
  host->setStreamHandler(kChangesChannel, [this](bool listening) { listen(listening); });
}

QString NativeHostHeartRecovery::filePath() { return AppPaths::home() + '/' + kFileName; }

std::optional<QJsonObject> NativeHostHeartRecovery::readFile() {
  QFile file(filePath());
  if (file.size() > kMaxFileBytes) {
    qCWarning(lcPlatform).noquote() << filePath() << "is not read: it is larger than"
                                    << kMaxFileBytes << "bytes";
    return std::nullopt;
  }
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QJsonDocument document = QJsonDocument::fromJson(file.read(kMaxFileBytes));
  if (!document.isObject()) return std::nullopt;
  return document.object();
}

QString NativeHostHeartRecovery::availabilityOf(const std::optional<QJsonObject>& file) {
  if (!file) return QStringLiteral("unavailable");
  return file->value("availability").toString(QStringLiteral("available"));
}

QString NativeHostHeartRecovery::authorizationOf(const std::optional<QJsonObject>& file) {
  if (!file) return QStringLiteral("unavailable");
  return file->value("authorized").toBool(true) ? QStringLiteral("authorized")
                                                 : QStringLiteral("not-determined");
}

QVariant NativeHostHeartRecovery::samplesOf(const std::optional<QJsonObject>& file, qint64 from,
                                            qint64 to) {
  QVariantList samples;
  if (file && authorizationOf(file) == QLatin1String("authorized")) {
    for (const QJsonValue& entry : file->value("samples").toArray()) {
      // Readings without a usable start are passed on: the app decides what to keep.
      const QJsonValue start = entry.toObject().value("startTime");
      if (start.isDouble() && (start.toDouble() < static_cast<double>(from) ||
                               start.toDouble() >= static_cast<double>(to))) {
        continue;
      }
      samples.append(entry.toVariant());
    }
  }
  return QVariantMap{{"samples", samples}};
}

void NativeHostHeartRecovery::listen(bool listening) {
  delete m_watcher;
  m_watcher = nullptr;
  if (!listening) return;
  m_lastAuthorization = authorizationOf(readFile());
  m_watcher = new QFileSystemWatcher(this);
  // The folder tells when the file appears or goes; the file when it is written in place.
  m_watcher->addPath(AppPaths::home());
  if (QFileInfo::exists(filePath())) m_watcher->addPath(filePath());
  connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { fileChanged(); });
  connect(m_watcher, &QFileSystemWatcher::fileChanged, this, [this] { fileChanged(); });
}

void NativeHostHeartRecovery::fileChanged() {
  if (QFileInfo::exists(filePath()) && !m_watcher->files().contains(filePath())) {
    m_watcher->addPath(filePath());
  }
  const QString authorization = authorizationOf(readFile());
  if (authorization != m_lastAuthorization) {
    m_lastAuthorization = authorization;
    m_host->emitEvent(kChangesChannel, QStringLiteral("authorization-changed"));
  }
  m_host->emitEvent(kChangesChannel, QStringLiteral("data-changed"));
}

#include "moc_native_host_heart_recovery.cpp"
