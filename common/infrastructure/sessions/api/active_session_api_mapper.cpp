#include "common/infrastructure/sessions/api/active_session_api_mapper.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

#include "common/infrastructure/sessions/model/active_session_api_model.h"

QList<ActiveSession> ActiveSessionApiMapper::toDomainList(const QString& body) const {
  const QJsonDocument document = QJsonDocument::fromJson(body.toUtf8());
  if (!document.isArray()) throw std::runtime_error("session list: the reply is not a JSON array");
  QList<ActiveSession> sessions;
  for (const QJsonValue& element : document.array()) {
    if (!element.isObject()) throw std::runtime_error("session list: an element is not an object");
    sessions << ActiveSessionApiModel::fromJson(element.toObject()).toDomain();
  }
  return sessions;
}
