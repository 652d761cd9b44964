#pragma once

#include <QString>

// What a local notification is about. Only the name is ever stored, never the position.
enum class NotificationType {
  healthImprovement,
  achievement,
  specialDay,
  mention,
  missingMentions,
  itIsQuitTime,
  liveSession,
  newLogin,
  emailValidated,
  userBanned,
  userUnbanned,
  buddyNewInvitation,
  buddyInvitationAccepted,
  reportedUserBanned,
};

// The value's name, as stored in payloads.
QString notificationTypeName(NotificationType type);

// The value whose name equals `name` exactly (case-sensitive); throws std::invalid_argument for
// a name that matches none.
NotificationType getNotificationTypeFromString(const QString& name);
