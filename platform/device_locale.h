#pragma once

#include <QString>
#include <optional>

// The device's locale name as the platform writes it ("pt_BR", "de"). Register one in the
// registry to fix it (tests); otherwise the desktop's locale is read at every call.
class DeviceLocale {
 public:
  explicit DeviceLocale(std::optional<QString> fixedName = std::nullopt);

  // The desktop's "C"/"POSIX" locale names no language; it reads as "en_US".
  QString localeName() const;

  // The registered instance's name, else the desktop's.
  static QString current();

 private:
  std::optional<QString> m_fixedName;
};
