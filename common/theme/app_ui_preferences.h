#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

#include "common/theme/app_theme_mode.h"

// The language and theme chosen inside the app. Stored as {"theme":<position>,"language":<code
// or null>}.
struct AppUiPreferences {
  AppTheme theme = AppTheme::system;
  std::optional<QString> language;

  // Throws std::invalid_argument when "theme" is missing, not an integer or out of range.
  static AppUiPreferences fromJson(const QJsonObject& json);
  // Compact JSON with "theme" then "language".
  QByteArray toJsonText() const;
};
