#pragma once

#include <QObject>

// The device's accelerometer. A desktop has none: this stand-in reports only what is handed to
// `report` (a sensor driver, a test); nothing otherwise.
class Accelerometer : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  void report(double x, double y, double z);

 signals:
  // Acceleration along the device's axes in m/s².
  void reading(double x, double y, double z);
};
