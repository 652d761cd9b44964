/*
 * Maps each banner context to the lowercase word sent as the analytics screen; a value outside the
 * enum gives a null QString.
 */
#include "quitter/notifications/notification_permission_banner_context.h"

QString notificationPermissionBannerContextName(NotificationPermissionBannerContext context) {
  switch (context) {
    case NotificationPermissionBannerContext::achievements:
      return QStringLiteral("achievements");
    case NotificationPermissionBannerContext::health:
      return QStringLiteral("health");
    case NotificationPermissionBannerContext::mentions:
      return QStringLiteral("mentions");
  }
  return {};
}
