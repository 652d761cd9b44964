/*
 * Parses a reply's text into a JSON object or list and then takes typed values out of it by key. A
 * caller starts with one of the parse functions, and an element of a list goes through
 * requiredObject before its own keys can be read. Type mismatches under a key end in wrongKey, so
 * their messages share one form. Nothing is kept between calls.
 */
#include "quitter/usecase/moderation/moderation_json.h"

#include <QJsonDocument>
#include <cmath>
#include <stdexcept>

namespace ModerationJson {

namespace {

// Being [[noreturn]], it lets callers use the value straight after their check. A bad "id" gives:
// "id" is not an integer.
[[noreturn]] void wrongKey(const QString& key, const char* what) {
  throw std::runtime_error(QStringLiteral("\"%1\" is not %2").arg(key, what).toStdString());
}

// A whole number (1.0 too); none for anything else.
std::optional<qint64> asInteger(const QJsonValue& value) {
  if (!value.isDouble()) return std::nullopt;
  const double number = value.toDouble();
  // 1.5 truncates to 1 and is refused. 9007199254740993 rounds to 9007199254740992 as a double,
  // which is still whole, so it passes and is then read exactly.
  if (std::trunc(number) != number) return std::nullopt;
  // Past 2^53 a double has lost digits: QJsonValue keeps the exact 64-bit integer.
  return value.toInteger();
}

}  // namespace

qint64 requiredInteger(const QJsonObject& json, const QString& key) {
  const auto number = asInteger(json.value(key));
  if (!number) wrongKey(key, "an integer");
  return *number;
}

// Only an absent key or null is none; a present value of the wrong kind, such as "5" or 1.5, still
// throws.
std::optional<qint64> optionalInteger(const QJsonObject& json, const QString& key) {
  const QJsonValue value = json.value(key);
  if (value.isUndefined() || value.isNull()) return std::nullopt;
  const auto number = asInteger(value);
  if (!number) wrongKey(key, "an integer");
  return number;
}

// An empty text is accepted, since only the type is checked.
QString requiredText(const QJsonObject& json, const QString& key) {
  const QJsonValue value = json.value(key);
  if (!value.isString()) wrongKey(key, "a text");
  return value.toString();
}

std::optional<QString> optionalText(const QJsonObject& json, const QString& key) {
  const QJsonValue value = json.value(key);
  if (value.isUndefined() || value.isNull()) return std::nullopt;
  if (!value.isString()) wrongKey(key, "a text");
  return value.toString();
}

bool requiredBool(const QJsonObject& json, const QString& key) {
  const QJsonValue value = json.value(key);
  if (!value.isBool()) wrongKey(key, "a boolean");
  return value.toBool();
}

std::optional<bool> optionalBool(const QJsonObject& json, const QString& key) {
  const QJsonValue value = json.value(key);
  if (value.isUndefined() || value.isNull()) return std::nullopt;
  if (!value.isBool()) wrongKey(key, "a boolean");
  return value.toBool();
}

QJsonArray requiredArray(const QJsonObject& json, const QString& key) {
  const QJsonValue value = json.value(key);
  if (!value.isArray()) wrongKey(key, "a list");
  return value.toArray();
}

// Takes an element already read from a list; the second argument serves only to name the list in
// the error.
QJsonObject requiredObject(const QJsonValue& value, const QString& where) {
  if (!value.isObject()) wrongKey(where, "a list of objects");
  return value.toObject();
}

// Malformed or empty text yields a null document, so it fails the same check as a reply holding a
// list.
QJsonObject parseObject(const QString& reply) {
  const QJsonDocument document = QJsonDocument::fromJson(reply.toUtf8());
  if (!document.isObject()) throw std::runtime_error("the reply is not a JSON object");
  return document.object();
}

QJsonArray parseArray(const QString& reply) {
  const QJsonDocument document = QJsonDocument::fromJson(reply.toUtf8());
  if (!document.isArray()) throw std::runtime_error("the reply is not a JSON list");
  return document.array();
}

}  // namespace ModerationJson
