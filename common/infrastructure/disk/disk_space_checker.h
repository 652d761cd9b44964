#pragma once

#include <QCoro/QCoroTask>
#include <stdexcept>

// Stops an action that writes a picture when the device is nearly full (under 50 MB free). It
// only reports: the screen that asked shows the error (see widget/dialogs/disk_space_check.h).
class DiskSpaceChecker {
 public:
  // Completes when there is room; else throws InsufficientDiskSpace.
  QCoro::Task<> check() const;

  static constexpr double kMinimumFreeMegabytes = 50.0;
};

class InsufficientDiskSpace : public std::runtime_error {
 public:
  InsufficientDiskSpace() : std::runtime_error("Insufficient disk space") {}
};
