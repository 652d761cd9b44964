#include "common/theme/app_ui_preferences.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <stdexcept>

AppUiPreferences AppUiPreferences::fromJson(const QJsonObject& json) {
  const QJsonValue theme = json.value("theme");
  if (!theme.isDouble() || theme.toDouble() != theme.toInt()) {
    throw std::invalid_argument("app_ui_preferences: \"theme\" is not an integer");
  }
  const int position = theme.toInt();
  if (position < 0 || position > 2) {
    throw std::invalid_argument("app_ui_preferences: \"theme\" out of range");
  }
  AppUiPreferences preferences;
  preferences.theme = static_cast<AppTheme>(position);
  const QJsonValue language = json.value("language");
  if (language.isString()) preferences.language = language.toString();
  return preferences;
}

QByteArray AppUiPreferences::toJsonText() const {
  // Written by hand: QJsonObject sorts its keys, the stored order is "theme" then "language".
  const QByteArray languageJson =
      language ? QJsonDocument(QJsonArray{*language}).toJson(QJsonDocument::Compact).mid(1).chopped(1)
               : QByteArray("null");
  return "{\"theme\":" + QByteArray::number(static_cast<int>(theme)) +
         ",\"language\":" + languageJson + "}";
}
