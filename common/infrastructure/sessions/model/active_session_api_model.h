#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

#include "common/infrastructure/sessions/model/active_session.h"

class QJsonObject;

// One session as the back end sends it, the dates in milliseconds since the epoch.
class ActiveSessionApiModel {
 public:
  QString jwtId;
  qint64 creationDate = 0;
  qint64 lastUseDate = 0;
  QString deviceName;
  QString os;
  std::optional<QString> locationCountry;
  std::optional<QString> locationCity;
  std::optional<QString> locationRegion;
  bool currentDevice = false;

  // Fails (std::runtime_error naming the key) when a required key is missing or any key has the
  // wrong type.
  static ActiveSessionApiModel fromJson(const QJsonObject& json);
  ActiveSession toDomain() const;
};
