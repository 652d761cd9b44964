#include "platform/native_host.h"

#include <QStorageInfo>
#include <QStringList>

#include "platform/app_paths.h"
#include "platform/native_host_heart_recovery.h"
#include "platform/platform_exception.h"

#include "platform/service_registry.h"

NativeHost& NativeHost::instance() {
  return *ServiceRegistry::instance().getOrRegister<NativeHost>(
      [] { return std::shared_ptr<NativeHost>(new NativeHost); });
}

NativeHost::NativeHost() {
  // Free bytes of the volume that holds the app's state.
  setMethodCallHandler("storage_info",
                       [](const QString& method, const QVariant&) -> QCoro::Task<QVariant> {
                         if (method != "getStorageFreeSpace") {
                           throw MissingPluginException(method + " on channel storage_info");
                         }
                         co_return QVariant::fromValue<qint64>(
                             QStorageInfo(AppPaths::home()).bytesAvailable());
                       });
  // No social app of the share buttons exists on the desktop.
  setMethodCallHandler("com.velmora/app_availability",
                       [](const QString& method, const QVariant&) -> QCoro::Task<QVariant> {
                         static const QStringList known = {
                             "isXAppInstalled", "isInstagramAppInstalled",
                             "isFacebookAppInstalled", "isTikTokAppInstalled"};
                         if (!known.contains(method)) {
                           throw MissingPluginException(method +
                                                        " on channel com.velmora/app_availability");
                         }
                         co_return false;
                       });
  // No Wear OS device is ever connected to the desktop: each new listener hears so.
  setStreamHandler("com.dornick.velmora/wear-os/status", [this](bool listening) {
    if (!listening) return;
    QMetaObject::invokeMethod(
        this, [this] { emitEvent("com.dornick.velmora/wear-os/status", "wear-os-not-available"); },
        Qt::QueuedConnection);
  });
  new NativeHostHeartRecovery(this);
}

void NativeHost::setMethodCallHandler(const QString& channel, MethodHandler handler) {
  if (handler) {
    m_methodHandlers.insert(channel, std::move(handler));
  } else {
    m_methodHandlers.remove(channel);
  }
}

bool NativeHost::hasMethodCallHandler(const QString& channel) const {
  return m_methodHandlers.contains(channel);
}

QCoro::Task<QVariant> NativeHost::handleMethodCall(const QString& channel, const QString& method,
                                                   const QVariant& arguments) {
  auto it = m_methodHandlers.constFind(channel);
  if (it == m_methodHandlers.constEnd()) {
    throw MissingPluginException(method + " on channel " + channel);
  }
  // Copy: the handler may replace itself while it runs.
  MethodHandler handler = *it;
  co_return co_await handler(method, arguments);
}

void NativeHost::setStreamHandler(const QString& channel, ListenHandler handler) {
  if (handler) {
    m_streamHandlers.insert(channel, std::move(handler));
  } else {
    m_streamHandlers.remove(channel);
  }
}

void NativeHost::emitEvent(const QString& channel, const QVariant& event) {
  emit eventEmitted(channel, event);
}

void NativeHost::addListener(const QString& channel) {
  if (m_listeners[channel]++ == 0 && m_streamHandlers.contains(channel)) {
    m_streamHandlers[channel](true);
  }
}

void NativeHost::removeListener(const QString& channel) {
  auto it = m_listeners.find(channel);
  if (it == m_listeners.end()) return;
  if (--*it == 0) {
    m_listeners.erase(it);
    if (m_streamHandlers.contains(channel)) m_streamHandlers[channel](false);
  }
}

#include "moc_native_host.cpp"
