#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// One signed-in session of the account. Two records stand for the same session when their
// token ids are equal, whatever their other fields say.
class ActiveSession {
 public:
  QString jwtId;
  QDateTime creationDate;  // UTC
  QDateTime lastUseDate;   // UTC
  QString deviceName;
  // "a" Android, "i" iOS, "w" web; other values are possible.
  QString os;
  std::optional<QString> locationCountry;
  std::optional<QString> locationCity;
  std::optional<QString> locationRegion;
  bool currentDevice = false;

  bool operator==(const ActiveSession& other) const { return jwtId == other.jwtId; }
  // For diagnostics.
  QString toString() const;
};
