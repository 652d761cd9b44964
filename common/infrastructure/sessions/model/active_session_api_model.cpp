#include "common/infrastructure/sessions/model/active_session_api_model.h"

#include <QJsonObject>
#include <QJsonValue>
#include <stdexcept>

namespace {

[[noreturn]] void wrongKey(const QString& key) {
  throw std::runtime_error(("session: missing or mistyped \"" + key + "\"").toStdString());
}

QString text(const QJsonObject& json, const QString& key) {
  const QJsonValue value = json.value(key);
  if (!value.isString()) wrongKey(key);
  return value.toString();
}

std::optional<QString> optionalText(const QJsonObject& json, const QString& key) {
  const QJsonValue value = json.value(key);
  if (value.isUndefined() || value.isNull()) return std::nullopt;
  if (!value.isString()) wrongKey(key);
  return value.toString();
}

qint64 integer(const QJsonObject& json, const QString& key) {
  // Integers keep their own type when parsed; 1.5 or 1e3 do not count.
  const QVariant value = json.value(key).toVariant();
  if (value.typeId() != QMetaType::LongLong) wrongKey(key);
  return value.toLongLong();
}

bool boolean(const QJsonObject& json, const QString& key) {
  const QJsonValue value = json.value(key);
  if (!value.isBool()) wrongKey(key);
  return value.toBool();
}

}  // namespace

ActiveSessionApiModel ActiveSessionApiModel::fromJson(const QJsonObject& json) {
  ActiveSessionApiModel model;
  model.jwtId = text(json, "jwtId");
  model.creationDate = integer(json, "creationDate");
  model.lastUseDate = integer(json, "lastUseDate");
  model.deviceName = text(json, "deviceName");
  model.os = text(json, "os");
  model.locationCountry = optionalText(json, "locationCountry");
  model.locationCity = optionalText(json, "locationCity");
  model.locationRegion = optionalText(json, "locationRegion");
  model.currentDevice = boolean(json, "currentDevice");
  return model;
}

ActiveSession ActiveSessionApiModel::toDomain() const {
  return ActiveSession{jwtId,
                       QDateTime::fromMSecsSinceEpoch(creationDate, Qt::UTC),
                       QDateTime::fromMSecsSinceEpoch(lastUseDate, Qt::UTC),
                       deviceName,
                       os,
                       locationCountry,
                       locationCity,
                       locationRegion,
                       currentDevice};
}
