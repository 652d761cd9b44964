#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <functional>

#include "platform/device_identifier.h"

// The device's stable identifier as requests send it ("soma"). The platform is asked once; later
// calls answer from memory kept in the service registry.
class FlutterUdidWrapper {
 public:
  using Source = std::function<QCoro::Task<QString>()>;

  explicit FlutterUdidWrapper(Source platformUdid = &DeviceIdentifier::read);

  // Trimmed of blanks. A failure of the platform reaches the caller; the next call asks again.
  QCoro::Task<QString> udid() const;

  // Empties the memory, so the next call asks the platform (tests).
  static void forgetCachedUdid();

 private:
  Source m_platformUdid;
};
