#include "quitter/notifications/notification_payload_route_mapper.h"

#include <QUrl>

namespace {

QString encodedValue(const std::optional<QString>& value) {
  return QString::fromLatin1(QUrl::toPercentEncoding(value.value_or(QString())));
}

QString routeBody(const Payload& payload) {
  const QString id = encodedValue(payload.id);
  switch (payload.type) {
    case NotificationType::itIsQuitTime:
      return "health";
    case NotificationType::healthImprovement:
      return "health/detail?id=" + id;
    case NotificationType::achievement:
      return "achievements/detail?id=" + id;
    case NotificationType::specialDay:
      return "specialDay?id=" + id;
    case NotificationType::mention:
      return "communityMentions?id=" + id;
    case NotificationType::missingMentions:
      return "communityMentions";
    case NotificationType::liveSession:
      return "liveSessions/detail?id=" + id;
    case NotificationType::newLogin:
      return "settings/devices";
    case NotificationType::emailValidated:
      return "emailValidated";
    case NotificationType::userBanned:
      return "userBanned";
    case NotificationType::userUnbanned:
      return "userUnbanned";
    case NotificationType::buddyNewInvitation:
      return "communityBuddies/buddiesRequests";
    case NotificationType::buddyInvitationAccepted:
      return "communityBuddies/userProfile?nick=" + encodedValue(payload.nick);
    case NotificationType::reportedUserBanned: {
      QString body = "reportedUserBanned?nick=" + encodedValue(payload.nick);
      if (payload.extra) body += "&extra=" + encodedValue(payload.extra);
      return body;
    }
  }
  return {};
}

}  // namespace

QString NotificationPayloadRouteMapper::toRoute(const std::optional<Payload>& payload) {
  if (!payload) return QStringLiteral("/");
  return "/" + routeBody(*payload);
}
