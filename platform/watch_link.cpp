#include "platform/watch_link.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>
#include <QStandardPaths>

#include "platform/push_frame_reader.h"

QString WatchLink::folder() {
  const QString fromEnv = qEnvironmentVariable("VELMORA_WATCH_LINK");
  if (!fromEnv.isEmpty()) return QDir(fromEnv).absolutePath();
  return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + "/velmora-watch-link";
}

QString WatchLink::socketPath(const QString& linkFolder) { return linkFolder + "/phone.sock"; }

QJsonObject WatchLink::loadKeptContext(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() > PushFrameReader::kMaxFrameSize) return {};
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
  return document.isObject() ? document.object() : QJsonObject();
}

bool WatchLink::keepContext(const QString& path, const QJsonObject& context) {
  if (!QDir().mkpath(QFileInfo(path).path())) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  file.write(QJsonDocument(context).toJson(QJsonDocument::Compact));
  return file.commit();
}
