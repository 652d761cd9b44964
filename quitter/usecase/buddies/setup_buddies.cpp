/*
 * Wires the buddies feature into the service registry. The stores are shared single objects,
 * because use cases, screens and the sign-out step must all see the same state; the API and the
 * use cases are made anew for each request to the registry. Dependencies are looked up inside the
 * lambdas, when an object is built, so they need not be registered before setupBuddies() runs. A
 * sign-out step empties the stores between accounts.
 */
#include "quitter/usecase/buddies/setup_buddies.h"

#include "common/infrastructure/http/velmora_api_client.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/usecase/buddies/api/debug_buddies_screen_factory.h"
#include "quitter/usecase/buddies/buddies_widgets_factory.h"
#include "quitter/usecase/buddies/data/buddies_api.h"
#include "quitter/usecase/buddies/data/buddies_confirm_request_use_case.h"
#include "quitter/usecase/buddies/data/buddies_delete_request_use_case.h"
#include "quitter/usecase/buddies/data/buddies_invitations_database.h"
#include "quitter/usecase/buddies/data/buddies_send_invitation_use_case.h"
#include "quitter/usecase/buddies/data/preference_unseen_buddies_invitations_counter_database.h"
#include "quitter/usecase/buddies/data/remote_buddies_fetch_invitations_use_case.h"
#include "quitter/usecase/buddies/ui/debug_buddies_screen.h"
#include "quitter/usecase/community/api/public_users_profile_cache.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "quitter/usecase/credentials/api/session_hooks.h"

namespace {

void registerBuddiesStores(ServiceRegistry& registry) {
  registry.registerLazySingleton<BuddiesInvitationsDatabase>(
      [] { return std::make_shared<BuddiesInvitationsDatabase>(); });
  // Whoever asks for the listener gets this same store, not a second one with a list of its own.
  registry.registerAlias<ProfileInvitationListener, BuddiesInvitationsDatabase>();
  registry.registerLazySingleton<PreferenceUnseenBuddiesInvitationsCounterDatabase>([] {
    return std::make_shared<PreferenceUnseenBuddiesInvitationsCounterDatabase>(
        getIt<PreferenceStore>(), getIt<BuddiesInvitationsDatabase>());
  });
  // The widgets read the count through this interface, on the same object that the sign-out step
  // resets.
  registry.registerAlias<UnseenBuddiesInvitationsCounterDatabase,
                         PreferenceUnseenBuddiesInvitationsCounterDatabase>();
}

// Factories suit these classes because they keep only pointers to their services between calls;
// what has to last is in the stores above.
void registerBuddiesUseCases(ServiceRegistry& registry) {
  registry.registerFactory<BuddiesApi>(
      [] { return std::make_shared<BuddiesApi>(getIt<VelmoraApiClient>()); });
  // Registered under the interface, so callers depend on the fetch and not on its remote
  // implementation.
  registry.registerFactory<BuddiesFetchInvitationsUseCase>([] {
    return std::make_shared<RemoteBuddiesFetchInvitationsUseCase>(
        RemoteBuddiesFetchInvitationsUseCase::Services{
            getIt<BuddiesApi>(), getIt<CredentialsDatabase>(), getIt<PublicUsersProfileCache>(),
            getIt<BuddiesInvitationsDatabase>(), getIt<TimeProvider>()});
  });
  // The use case gets its own fetch object, but that one writes to the shared stores, so its
  // result shows up everywhere.
  registry.registerFactory<BuddiesSendInvitationUseCase>([] {
    return std::make_shared<BuddiesSendInvitationUseCase>(
        getIt<BuddiesApi>(), getIt<CredentialsDatabase>(), getIt<BuddiesFetchInvitationsUseCase>());
  });
  registry.registerFactory<BuddiesConfirmRequestUseCase>([] {
    return std::make_shared<BuddiesConfirmRequestUseCase>(
        getIt<BuddiesApi>(), getIt<CredentialsDatabase>(), getIt<BuddiesInvitationsDatabase>(),
        getIt<BuddiesFetchInvitationsUseCase>());
  });
  registry.registerFactory<BuddiesDeleteRequestUseCase>([] {
    return std::make_shared<BuddiesDeleteRequestUseCase>(
        getIt<BuddiesApi>(), getIt<CredentialsDatabase>(), getIt<BuddiesFetchInvitationsUseCase>());
  });
}

// The first value is a snapshot: whether someone is signed in at the moment the screen is built.
// The widget has no parent yet, so the caller takes it over.
QWidget* debugBuddiesScreen() {
  return new DebugBuddiesScreen({getIt<CredentialsDatabase>()->credentials().has_value(),
                                 getIt<BuddiesInvitationsDatabase>(),
                                 getIt<BuddiesFetchInvitationsUseCase>(),
                                 getIt<BuddiesConfirmRequestUseCase>(),
                                 getIt<BuddiesDeleteRequestUseCase>()});
}

// The invitations of its own store: the app's are left as they are.
QWidget* debugBuddiesScreenSample() {
  auto invitations = std::make_shared<BuddiesInvitationsDatabase>();
  // One entry for each look: a pending request with a picture, and an accepted buddy without one.
  invitations->update({{12, "Moss", QStringLiteral("moss.jpg"),
                        BuddiesInvitationStatus::awaitingYourAnswer},
                       {9, "Ash", std::nullopt, BuddiesInvitationStatus::accepted}});
  // The true stands where the other screen passes the sign-in state, so the sample looks signed in
  // whatever the session is. The use cases come from the registry and therefore work with the
  // app's stores, not with this sample list.
  return new DebugBuddiesScreen({true, invitations, getIt<BuddiesFetchInvitationsUseCase>(),
                                 getIt<BuddiesConfirmRequestUseCase>(),
                                 getIt<BuddiesDeleteRequestUseCase>()});
}

}  // namespace

void setupBuddies() {
  ServiceRegistry& registry = ServiceRegistry::instance();
  registerBuddiesStores(registry);
  registerBuddiesUseCases(registry);
  // One object serves both factory interfaces registered below.
  const auto widgets = std::make_shared<BuddiesWidgetsFactory>();
  registry.registerSingleton<BuddiesTabFactory>(widgets);
  registry.registerSingleton<BuddyCardFactory>(widgets);
  // The two functions are passed uncalled, so no screen is built during setup.
  registry.registerSingleton<DebugBuddiesScreenFactory>(
      std::make_shared<DebugBuddiesScreenFactory>(debugBuddiesScreen, debugBuddiesScreenSample));

  // Nothing of one account's invitations reaches the next account.
  registry.getOrRegister<SessionHooks>()->addSignOutStep(
      SessionHooks::SignOutPhase::afterSessionRemoved, []() -> QCoro::Task<> {
        // The list has to be emptied before the counter: its reset puts the last seen id to 0 and
        // recounts, so with the old list still there each pending request would count as unseen.
        // Because the session is already gone at this phase, a fetch still under way finds no
        // matching account and cannot fill the store again.
        getIt<BuddiesInvitationsDatabase>()->reset();
        co_await getIt<PreferenceUnseenBuddiesInvitationsCounterDatabase>()->reset();
      });
}
