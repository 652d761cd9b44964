#include "common/infrastructure/disk/disk_space_checker.h"

#include "common/widget/dialogs/error_dialog.h"
#include "platform/detached_task.h"
#include "platform/method_channel.h"

QCoro::Task<> DiskSpaceChecker::check() const {
  MethodChannel methodChannel("storage_info");
  const QVariant bytes = co_await methodChannel.invokeMethod("getStorageFreeSpace");
  const double megabytes = bytes.toLongLong() / 1024.0 / 1024.0;
  if (!m_context) co_return;
  if (megabytes < kMinimumFreeMegabytes) {
    runDetached(ErrorDialog(m_context, "Insufficient storage",
                            "Your device is full. Delete some pictures and try again.")
                    .show(),
                "Showing the insufficient storage dialog");
    throw InsufficientDiskSpace();
  }
}
