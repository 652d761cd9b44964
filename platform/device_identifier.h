#pragma once

#include <QCoro/QCoroTask>
#include <QString>

// The device's stable identifier: a random id made on first use and kept in the app's home, so
// it survives restarts and two homes never share one.
class DeviceIdentifier {
 public:
  // Fails with PlatformException when the id can be neither read nor stored.
  static QCoro::Task<QString> read();
};
