#pragma once

#include <QString>
#include <compare>
#include <optional>

// The version of the system a widget runs on ("15.5", "18").
struct SystemVersion {
  int major = 0;
  int minor = 0;

  // "17" or "17.2"; none for anything else.
  static std::optional<SystemVersion> parse(const QString& text);
  QString toString() const;

  auto operator<=>(const SystemVersion& other) const = default;
};
