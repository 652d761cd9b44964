#pragma once

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QWidget>
#include <stdexcept>

// Stops an action that writes a picture when the device is nearly full (under 50 MB free):
// it shows an error dialog and fails.
class DiskSpaceChecker {
 public:
  explicit DiskSpaceChecker(QWidget* context) : m_context(context) {}

  // Completes when there is room; throws InsufficientDiskSpace after showing the dialog.
  QCoro::Task<> check() const;

  static constexpr double kMinimumFreeMegabytes = 50.0;

 private:
  QPointer<QWidget> m_context;
};

class InsufficientDiskSpace : public std::runtime_error {
 public:
  InsufficientDiskSpace() : std::runtime_error("Insufficient disk space") {}
};
