#include "quitter/notifications/live_app_notification_click_handler.h"

#include <QtDebug>
#include <exception>

#include "common/navigation/navigator.h"
#include "common/navigation/route.h"
#include "quitter/notifications/notification_payload_route_mapper.h"
#include "quitter/notifications/notifications_log.h"
#include "quitter/notifications/payload_json_mapper.h"
#include "quitter/router/app_route_generator.h"
#include "quitter/router/route_prefixes.h"

void LiveAppNotificationClickHandler::onNotificationClick(QWidget* context,
                                                          const std::optional<QString>& payload) {
  if (!payload) return;
  QString route;
  try {
    route = NotificationPayloadRouteMapper::toRoute(PayloadJsonMapper::fromJson(*payload));
  } catch (const std::exception& error) {
    qCWarning(lcNotifications) << "A tapped notification's payload was refused:" << error.what();
    return;
  }
  Navigator* navigator = Navigator::of(context);
  if (!navigator) return;
  while (navigator->canPop()) navigator->pop(std::nullopt);
  for (const QString& prefix : routePrefixes(route)) {
    navigator->push(AppRouteGenerator::onGenerateRoute(RouteSettings{prefix, std::nullopt}));
  }
}
