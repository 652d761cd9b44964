#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

// Typed reads of a push message's keys; each throws std::runtime_error naming the key when it
// is missing or of another type.
class PushJsonFields {
 public:
  static qint64 integer(const QJsonObject& json, const QString& key);
  static QString text(const QJsonObject& json, const QString& key);
  // Absent or null gives none.
  static std::optional<QString> optionalText(const QJsonObject& json, const QString& key);
};
