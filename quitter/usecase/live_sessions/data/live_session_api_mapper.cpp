#include "quitter/usecase/live_sessions/data/live_session_api_mapper.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>
#include <stdexcept>

#include "quitter/usecase/live_sessions/data/live_session_status_api_mapper.h"

namespace {

QJsonDocument liveSessionDocument(const QString& text) {
  QJsonParseError error;
  QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
  if (error.error != QJsonParseError::NoError) {
    throw std::runtime_error("Live session reply is not JSON: " + error.errorString().toStdString());
  }
  return document;
}

QString liveSessionText(const QJsonObject& object, const char* key) {
  const QJsonValue value = object.value(QLatin1String(key));
  if (!value.isString()) throw std::runtime_error(std::string("Live session without text ") + key);
  return value.toString();
}

// A whole number that a double holds exactly: JSON has no integers of its own.
std::optional<qint64> liveSessionInteger(const QJsonValue& value) {
  if (!value.isDouble()) return std::nullopt;
  const double number = value.toDouble();
  if (std::trunc(number) != number || std::abs(number) > 9.0e15) return std::nullopt;
  return static_cast<qint64>(number);
}

}  // namespace

LiveSession LiveSessionApiMapper::fromObject(const QJsonObject& object) {
  LiveSession session;
  session.id = liveSessionText(object, "id");
  const QJsonValue type = object.value(QLatin1String("sessionType"));
  if (!type.isNull() && !type.isUndefined()) {
    const std::optional<qint64> number = liveSessionInteger(type);
    if (!number) throw std::runtime_error("Live session type is not an integer");
    session.sessionType = static_cast<int>(*number);
  }
  const std::optional<qint64> date = liveSessionInteger(object.value(QLatin1String("date")));
  if (!date) throw std::runtime_error("Live session without a date");
  session.date = QDateTime::fromMSecsSinceEpoch(*date, Qt::UTC);
  session.youtubeVideoId = liveSessionText(object, "youtubeVideoId");
  session.status = LiveSessionStatusApiMapper::toDomain(liveSessionText(object, "status"));
  session.language = liveSessionText(object, "language");
  session.expertName = liveSessionText(object, "expertName");
  session.expertSurname = liveSessionText(object, "expertSurname");
  session.expertAvatarUrl = liveSessionText(object, "expertAvatarUrl");
  session.expertJobTitle = liveSessionText(object, "expertJobTitle");
  session.expertBio = liveSessionText(object, "expertBio");
  session.sessionPrefix = liveSessionText(object, "sessionPrefix");
  session.sessionTitle = liveSessionText(object, "sessionTitle");
  session.sessionDescription = liveSessionText(object, "sessionDescription");
  return session;
}

QJsonObject LiveSessionApiMapper::toObject(const LiveSession& session) {
  QJsonObject object{{"id", session.id},
                     {"date", session.date.toMSecsSinceEpoch()},
                     {"youtubeVideoId", session.youtubeVideoId},
                     {"status", LiveSessionStatusApiMapper::toApi(session.status)},
                     {"language", session.language},
                     {"expertName", session.expertName},
                     {"expertSurname", session.expertSurname},
                     {"expertAvatarUrl", session.expertAvatarUrl},
                     {"expertJobTitle", session.expertJobTitle},
                     {"expertBio", session.expertBio},
                     {"sessionPrefix", session.sessionPrefix},
                     {"sessionTitle", session.sessionTitle},
                     {"sessionDescription", session.sessionDescription}};
  if (session.sessionType) object.insert("sessionType", *session.sessionType);
  return object;
}

std::vector<LiveSession> LiveSessionApiMapper::toDomainList(const QString& text) const {
  const QJsonDocument document = liveSessionDocument(text);
  if (!document.isArray()) throw std::runtime_error("Live sessions reply is not a list");
  std::vector<LiveSession> sessions;
  for (const QJsonValue& value : document.array()) {
    if (!value.isObject()) throw std::runtime_error("Live session is not an object");
    sessions.push_back(fromObject(value.toObject()));
  }
  return sessions;
}

LiveSession LiveSessionApiMapper::toDomainSingle(const QString& text) const {
  const QJsonDocument document = liveSessionDocument(text);
  if (!document.isObject()) throw std::runtime_error("Live session reply is not an object");
  return fromObject(document.object());
}

QString LiveSessionApiMapper::toApiList(const std::vector<LiveSession>& sessions) const {
  QJsonArray array;
  for (const LiveSession& session : sessions) array.append(toObject(session));
  return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact));
}
