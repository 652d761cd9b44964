#pragma once

#include <stdexcept>
#include <string>

// The back end answered with a status outside 200-299.
class HttpStatusException : public std::runtime_error {
 public:
  explicit HttpStatusException(int statusCode)
      : std::runtime_error("HttpStatusException: " + std::to_string(statusCode)),
        m_statusCode(statusCode) {}
  int statusCode() const { return m_statusCode; }

 private:
  int m_statusCode;
};
