#include "platform/app_paths.h"

#include <QDir>
#include <QStandardPaths>

namespace {
QString ensured(const QString& path) {
  QDir().mkpath(path);
  return QDir(path).absolutePath();
}
}  // namespace

QString AppPaths::home() {
  const QString fromEnv = qEnvironmentVariable("VELMORA_HOME");
  if (!fromEnv.isEmpty()) return ensured(fromEnv);
  return ensured(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/velmora");
}

QString AppPaths::appGroup() {
  const QString fromEnv = qEnvironmentVariable("VELMORA_APP_GROUP");
  if (!fromEnv.isEmpty()) return ensured(fromEnv);
  return ensured(home() + "/app_group");
}
