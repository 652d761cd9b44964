#pragma once

#include <QList>
#include <QString>

#include "common/infrastructure/sessions/model/active_session.h"

// Reads the reply of "session/list".
class ActiveSessionApiMapper {
 public:
  // In reply order. Fails as a whole (std::runtime_error) when the body is not a JSON array of
  // well-formed session objects.
  QList<ActiveSession> toDomainList(const QString& body) const;
};
