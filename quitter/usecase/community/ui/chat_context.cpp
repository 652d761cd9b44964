/*
 * Answers the chat widgets' questions from the service registry, and gives a fallback where a
 * service is not registered, so a widget can ask before the whole app is set up.
 */
#include "quitter/usecase/community/ui/chat_context.h"

#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/infrastructure/super_users_database.h"
#include "quitter/usecase/credentials/api/credentials_database.h"

std::optional<QString> chatSignedInNick() {
  if (!ServiceRegistry::instance().isRegistered<CredentialsDatabase>()) return std::nullopt;
  const auto& credentials = getIt<CredentialsDatabase>()->credentials();
  if (!credentials) return std::nullopt;
  return credentials->nick();
}

SuperUsersDatabase chatSuperUsers() {
  ServiceRegistry& registry = ServiceRegistry::instance();
  if (registry.isRegistered<SuperUsersDatabase>()) return *registry.get<SuperUsersDatabase>();
  return SuperUsersDatabase();
}

// A missing nick goes on as an empty optional, so `isGod` decides what signed out means.
bool isGodSignedIn() { return chatSuperUsers().isGod(chatSignedInNick()); }

// Without a registered clock the system's time is taken, in UTC.
QDateTime chatNow() {
  ServiceRegistry& registry = ServiceRegistry::instance();
  return registry.isRegistered<TimeProvider>() ? registry.get<TimeProvider>()->now()
                                               : QDateTime::currentDateTimeUtc();
}
