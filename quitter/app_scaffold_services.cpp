#include "quitter/app_scaffold_services.h"

#include "platform/service_registry.h"
#include "quitter/infrastructure/super_users_database.h"
#include "quitter/router/app_screens.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/credentials/api/credentials_database.h"

std::optional<QString> AppScaffoldServices::signedInNick() const {
  const std::optional<Credentials>& session = getIt<CredentialsDatabase>()->credentials();
  return session ? session->nick() : std::nullopt;
}

bool AppScaffoldServices::shouldShowDebugScreen(const QString& nick) const {
  return SuperUsersDatabase().shouldShowDebugScreen(nick);
}

bool AppScaffoldServices::isChatAdmin(const QString& nick) const {
  return SuperUsersDatabase().isChatAdmin(nick);
}

QWidget* AppScaffoldServices::createDebugDrawer() const {
  return AppScreens::create({ScreenNames::kDebugDrawer, {}}, QStringLiteral("debug"));
}

QWidget* AppScaffoldServices::createLoginLandingScreen() const {
  return AppScreens::create({ScreenNames::kLoginLanding, {}}, QStringLiteral("/sign-in"));
}

#include "moc_app_scaffold_services.cpp"
