#include "quitter/usecase/location/api/location_info.h"

#include <QJsonValue>
#include <stdexcept>

namespace {

QJsonValue optionalText(const std::optional<QString>& value) {
  return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

// A value of another type than text counts as absent, like a missing key.
std::optional<QString> readOptionalText(const QJsonObject& json, const QString& key) {
  const QJsonValue value = json.value(key);
  if (!value.isString()) return std::nullopt;
  return value.toString();
}

}  // namespace

QJsonObject LocationInfo::toJson() const {
  return {{"continent", optionalText(continent)},   {"country", country},
          {"region", optionalText(region)},         {"regionCode", optionalText(regionCode)},
          {"city", optionalText(city)},             {"currency", optionalText(currency)},
          {"timezone", optionalText(timezone)}};
}

LocationInfo LocationInfo::fromJson(const QJsonObject& json) {
  const QJsonValue country = json.value("country");
  if (!country.isString()) {
    throw std::invalid_argument("The location info has no country text");
  }
  LocationInfo info;
  info.continent = readOptionalText(json, "continent");
  info.country = country.toString();
  info.region = readOptionalText(json, "region");
  info.regionCode = readOptionalText(json, "regionCode");
  info.city = readOptionalText(json, "city");
  info.currency = readOptionalText(json, "currency");
  info.timezone = readOptionalText(json, "timezone");
  return info;
}
