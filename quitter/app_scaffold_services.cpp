#include "quitter/app_scaffold_services.h"

#include "quitter/infrastructure/super_users_database.h"
#include "quitter/infrastructure/routing/app_screens.h"

std::optional<QString> AppScaffoldServices::signedInNick() const { return std::nullopt; }

bool AppScaffoldServices::shouldShowDebugScreen(const QString& nick) const {
  return SuperUsersDatabase().shouldShowDebugScreen(nick);
}

bool AppScaffoldServices::isChatAdmin(const QString& nick) const {
  return SuperUsersDatabase().isChatAdmin(nick);
}

QWidget* AppScaffoldServices::createDebugDrawer() const {
  return AppScreens::create({QStringLiteral("DebugDrawer"), {}}, QStringLiteral("debug"));
}

QWidget* AppScaffoldServices::createLoginLandingScreen() const {
  return AppScreens::create({QStringLiteral("LoginLandingScreen"), {}}, QStringLiteral("/sign-in"));
}
