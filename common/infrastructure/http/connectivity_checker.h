#pragma once

#include <QCoro/QCoroTask>

// Whether the back end can be reached right now.
class ConnectivityChecker {
 public:
  // True when the public health check passes; false on any failure.
  QCoro::Task<bool> checkConnectivity() const;
};
