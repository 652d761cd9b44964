#include "platform/app_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr QFileDevice::Permissions kOwnerOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

}  // namespace

QString AppPaths::home() {
  const QString fromEnv = qEnvironmentVariable("VELMORA_HOME");
  if (!fromEnv.isEmpty()) return privateFolder(fromEnv);
  return privateFolder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                       "/velmora");
}

QString AppPaths::appGroup() {
  const QString fromEnv = qEnvironmentVariable("VELMORA_APP_GROUP");
  if (!fromEnv.isEmpty()) return privateFolder(fromEnv);
  return privateFolder(home() + "/app_group");
}

QString AppPaths::privateFolder(const QString& path) {
  const QString absolute = QDir(path).absolutePath();
  if (!QFileInfo::exists(absolute)) {
    QDir().mkpath(QFileInfo(absolute).absolutePath());
    QDir().mkdir(absolute, kOwnerOnlyFolder);
  }
  struct stat status {};
  if (::stat(QFile::encodeName(absolute).constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
      status.st_uid == ::geteuid() && (status.st_mode & S_ISVTX) == 0 &&
      (status.st_mode & 0077) != 0) {
    QFile::setPermissions(absolute, kOwnerOnlyFolder);
  }
  return absolute;
}
