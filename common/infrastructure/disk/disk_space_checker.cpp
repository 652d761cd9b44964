#include "common/infrastructure/disk/disk_space_checker.h"

#include "platform/method_channel.h"

QCoro::Task<> DiskSpaceChecker::check() const {
  MethodChannel methodChannel("storage_info");
  const QVariant bytes = co_await methodChannel.invokeMethod("getStorageFreeSpace");
  const double megabytes = bytes.toLongLong() / 1024.0 / 1024.0;
  if (megabytes < kMinimumFreeMegabytes) throw InsufficientDiskSpace();
}
