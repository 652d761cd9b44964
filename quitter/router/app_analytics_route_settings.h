#pragma once

#include <QString>
#include <optional>

#include "common/navigation/route_settings.h"
#include "quitter/router/analytics_screen_names.h"

class QWidget;

// The settings of a route showing `screen`: its name and its analytics names (none for a screen
// analytics does not know). Installed as the navigator's settings provider.
RouteSettings analyticsRouteSettingsFor(const QWidget* screen,
                                        const std::optional<QString>& name = std::nullopt);

// The names to report for a route: its analytics names; for the application's own first page
// (plain settings named "/" while the app has a home screen) the welcome screen's.
std::optional<AnalyticsScreenNames::Names> analyticsScreenNamesOf(const RouteSettings& settings,
                                                                  bool appHasHome);
