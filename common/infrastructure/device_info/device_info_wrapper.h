#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>

#include "platform/device_info.h"

// The device's description as sign-in and push requests send it ("deviceName"), in the form of
// the platform the app behaves as.
class DeviceInfoWrapper {
 public:
  using Source = std::function<QCoro::Task<DeviceInfo>()>;

  explicit DeviceInfoWrapper(Source source = &DeviceInfo::read);

  // Android: brand and model; iOS: the model name. Any other platform fails with
  // "Unhandled case". Read afresh at every call.
  QCoro::Task<QString> deviceInfo() const;

 private:
  Source m_source;
};
