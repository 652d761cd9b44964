#include "common/infrastructure/device_info/device_info_wrapper.h"

#include <stdexcept>

#include "common/infrastructure/platform/platform_wrapper.h"
#include "platform/service_registry.h"

DeviceInfoWrapper::DeviceInfoWrapper(Source source) : m_source(std::move(source)) {}

QCoro::Task<QString> DeviceInfoWrapper::deviceInfo() const {
  const auto platform = getIt<PlatformWrapper>();
  if (platform->isAndroid()) {
    const DeviceInfo info = co_await m_source();
    co_return info.brand + " " + info.model;
  }
  if (platform->isIOS()) {
    const DeviceInfo info = co_await m_source();
    co_return info.modelName;
  }
  throw std::runtime_error("Unhandled case");
}
