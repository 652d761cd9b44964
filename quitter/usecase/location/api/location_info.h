#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

// Where the back end places the request's network address. Only the country is certain; the
// other fields may be absent.
struct LocationInfo {
  std::optional<QString> continent;
  // ISO 3166-1 alpha-2, upper case.
  QString country;
  std::optional<QString> region;
  std::optional<QString> regionCode;
  std::optional<QString> city;
  std::optional<QString> currency;
  std::optional<QString> timezone;

  // All seven keys; an absent field is written as null.
  QJsonObject toJson() const;
  // A missing or null optional key is absent. Throws std::invalid_argument when "country" is
  // missing or not a text.
  static LocationInfo fromJson(const QJsonObject& json);

  bool operator==(const LocationInfo&) const = default;
};
