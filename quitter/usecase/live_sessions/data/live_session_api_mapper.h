#pragma once

#include <QJsonObject>
#include <QString>
#include <vector>

#include "quitter/usecase/live_sessions/api/live_session.h"

// Sessions to and from the back end's JSON: every key required with its type, "sessionType" an
// integer or null, "date" milliseconds since 1970. A reply that does not fit throws
// std::runtime_error.
class LiveSessionApiMapper {
 public:
  std::vector<LiveSession> toDomainList(const QString& text) const;
  LiveSession toDomainSingle(const QString& text) const;
  QString toApiList(const std::vector<LiveSession>& sessions) const;

 private:
  static LiveSession fromObject(const QJsonObject& object);
  static QJsonObject toObject(const LiveSession& session);
};
