#include "quitter/router/app_analytics_route_settings.h"

RouteSettings analyticsRouteSettingsFor(const QWidget* screen, const std::optional<QString>& name) {
  return RouteSettings{name, AnalyticsScreenNames::forScreen(screen)};
}

std::optional<AnalyticsScreenNames::Names> analyticsScreenNamesOf(const RouteSettings& settings,
                                                                  bool appHasHome) {
  if (settings.analyticsNames) return settings.analyticsNames;
  if (appHasHome && settings.name == QStringLiteral("/")) {
    return AnalyticsScreenNames::forClass(QStringLiteral("WelcomeScreen"));
  }
  return std::nullopt;
}
