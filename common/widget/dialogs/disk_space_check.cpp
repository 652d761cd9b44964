#include "common/widget/dialogs/disk_space_check.h"

#include <QPointer>
#include <QWidget>

#include "common/infrastructure/disk/disk_space_checker.h"
#include "common/widget/dialogs/error_dialog.h"
#include "platform/detached_task.h"

QCoro::Task<> checkDiskSpaceOrShowError(QWidget* context) {
  const QPointer<QWidget> screen(context);
  const DiskSpaceChecker checker;
  try {
    co_await checker.check();
  } catch (const InsufficientDiskSpace&) {
    if (!screen) co_return;
    runDetached(ErrorDialog(screen, "Insufficient storage",
                            "Your device is full. Delete some pictures and try again.")
                    .show(),
                "Showing the insufficient storage dialog");
    throw;
  }
}
