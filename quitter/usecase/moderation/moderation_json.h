#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <optional>

// Strict reading of the moderators' replies: a required key that is missing or of another type
// fails with std::runtime_error naming it; an optional one that is absent or null is none.
namespace ModerationJson {
qint64 requiredInteger(const QJsonObject& json, const QString& key);
std::optional<qint64> optionalInteger(const QJsonObject& json, const QString& key);
QString requiredText(const QJsonObject& json, const QString& key);
std::optional<QString> optionalText(const QJsonObject& json, const QString& key);
bool requiredBool(const QJsonObject& json, const QString& key);
std::optional<bool> optionalBool(const QJsonObject& json, const QString& key);
QJsonArray requiredArray(const QJsonObject& json, const QString& key);
QJsonObject requiredObject(const QJsonValue& value, const QString& where);
// The reply as a JSON document's object or array; anything else fails.
QJsonObject parseObject(const QString& reply);
QJsonArray parseArray(const QString& reply);
}  // namespace ModerationJson
