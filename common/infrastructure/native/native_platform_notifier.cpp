#include "common/infrastructure/native/native_platform_notifier.h"

#include "platform/method_channel.h"

QCoro::Task<QVariant> NativePlatformNotifier::notifyQuitterUpdate() const {
  return MethodChannel("com.dornick.velmora/data").invokeMethod("quitter-updated");
}
