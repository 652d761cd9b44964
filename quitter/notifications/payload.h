#pragma once

#include <QString>
#include <optional>

#include "quitter/notifications/notification_type.h"

// What a local notification is about; carried as JSON text by the notification.
struct Payload {
  NotificationType type;
  // The subject: health improvement, achievement, special day or live-session id, the chat
  // room's language of a mention, a buddy invitation id.
  std::optional<QString> id;
  // A user's nick (accepted buddy, banned user).
  std::optional<QString> nick;
  // An additional value (the avatar file name of a banned user).
  std::optional<QString> extra;

  bool operator==(const Payload&) const = default;
};
