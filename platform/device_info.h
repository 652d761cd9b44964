#pragma once

#include <QCoro/QCoroTask>
#include <QString>

// What the platform says about the hardware: on this desktop build, the machine's vendor and
// product name from the firmware tables, else the operating system's own names.
class DeviceInfo {
 public:
  QString brand;
  QString model;
  // The commercial name people know the device by.
  QString modelName;

  static QCoro::Task<DeviceInfo> read();
};
