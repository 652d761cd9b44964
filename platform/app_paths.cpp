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

// Private to the user: a new folder is made 0700, a folder of the user's is brought to 0700. A
// shared folder (someone else's, or sticky like /tmp) named by mistake is left as it is.
QString ensured(const QString& path) {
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
