#include "quitter/push/push_json_fields.h"

#include <QJsonValue>
#include <stdexcept>

namespace {

[[noreturn]] void throwPushFieldError(const QString& key, const char* expected) {
  throw std::runtime_error(
      QStringLiteral("The push message's \"%1\" is not %2").arg(key, expected).toStdString());
}

}  // namespace

qint64 PushJsonFields::integer(const QJsonObject& json, const QString& key) {
  const QJsonValue value = json.value(key);
  // toInteger answers its default for anything but a whole number that fits.
  const qint64 number = value.toInteger(0);
  if (!value.isDouble() || number != value.toInteger(1)) throwPushFieldError(key, "an integer");
  return number;
}

QString PushJsonFields::text(const QJsonObject& json, const QString& key) {
  const QJsonValue value = json.value(key);
  if (!value.isString()) throwPushFieldError(key, "a text");
  return value.toString();
}

std::optional<QString> PushJsonFields::optionalText(const QJsonObject& json, const QString& key) {
  const QJsonValue value = json.value(key);
  if (value.isUndefined() || value.isNull()) return std::nullopt;
  if (!value.isString()) throwPushFieldError(key, "a text");
  return value.toString();
}
