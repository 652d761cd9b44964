#include "quitter/usecase/live_sessions/data/live_session_status_api_mapper.h"

#include <stdexcept>

LiveSessionStatus LiveSessionStatusApiMapper::toDomain(const QString& text) {
  const QString value = QString(text).remove(QLatin1Char('"')).trimmed();
  if (value == QLatin1String("Upcoming")) return LiveSessionStatus::upcoming;
  if (value == QLatin1String("Live")) return LiveSessionStatus::live;
  if (value == QLatin1String("Finished")) return LiveSessionStatus::finished;
  throw std::runtime_error("Unknown live session status: " + value.toStdString());
}

QString LiveSessionStatusApiMapper::toApi(LiveSessionStatus status) {
  switch (status) {
    case LiveSessionStatus::upcoming: return QStringLiteral("Upcoming");
    case LiveSessionStatus::live: return QStringLiteral("Live");
    case LiveSessionStatus::finished: return QStringLiteral("Finished");
  }
  return {};
}
