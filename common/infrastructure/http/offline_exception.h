#pragma once

#include <stdexcept>

// A back-end request could not be completed: no network, name resolution, TLS, a dropped or
// stalled connection, or anything else that is neither a refused status nor a result code.
class OfflineException : public std::runtime_error {
 public:
  OfflineException() : std::runtime_error("OfflineException") {}
};
