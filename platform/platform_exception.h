#pragma once

#include <QString>
#include <stdexcept>

// A native call that failed on the host's side.
class PlatformException : public std::runtime_error {
 public:
  PlatformException(const QString& code, const QString& message)
      : std::runtime_error((code + ": " + message).toStdString()), m_code(code) {}
  QString code() const { return m_code; }

 private:
  QString m_code;
};

// No handler on the host answers this channel or method.
class MissingPluginException : public std::runtime_error {
 public:
  explicit MissingPluginException(const QString& what)
      : std::runtime_error(("No implementation found for " + what).toStdString()) {}
};
