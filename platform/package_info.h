#pragma once

#include <QCoro/QCoroTask>
#include <QString>

// The installed app's version information: the version name people see and the build number.
class PackageInfo {
 public:
  QString version;
  QString buildNumber;

  // What this build was made with; fails with PlatformException when it carries no build number.
  static QCoro::Task<PackageInfo> fromPlatform();
};
