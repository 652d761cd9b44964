#include "platform/method_channel.h"

#include "platform/native_host.h"

QCoro::Task<QVariant> MethodChannel::invokeMethod(const QString& method,
                                                  const QVariant& arguments) const {
  return NativeHost::instance().handleMethodCall(m_name, method, arguments);
}
