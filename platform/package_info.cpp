#include "platform/package_info.h"

#include "platform/platform_exception.h"

QCoro::Task<PackageInfo> PackageInfo::fromPlatform() {
  PackageInfo info{QStringLiteral(VELMORA_VERSION_NAME), QStringLiteral(VELMORA_BUILD_NUMBER)};
  if (info.buildNumber.trimmed().isEmpty()) {
    throw PlatformException("no-build-number", "this build carries no build number");
  }
  co_return info;
}
