#pragma once

#include <QString>
#include <optional>

#include "quitter/notifications/payload.h"

// The app route a notification's payload leads to.
class NotificationPayloadRouteMapper {
 public:
  // "/" without a payload. Values are percent-encoded, so one holding "/", "&" or "?" stays
  // inside its query parameter.
  static QString toRoute(const std::optional<Payload>& payload);
};
