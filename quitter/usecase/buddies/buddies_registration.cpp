/*
 * Describes the buddies feature to the app shell as data and callbacks: a set-up function, a
 * start-up load, a screen with a gallery sample, and the routes that two push notifications open.
 * Building the description runs none of the callbacks; they look up their stores only when called,
 * so it can be built while the registry is still empty.
 */
#include "quitter/usecase/buddies/buddies_registration.h"

#include "platform/service_registry.h"
#include "quitter/notifications/payload.h"
#include "quitter/push/push_payload_types.h"
#include "quitter/router/screen_names.h"
#include "quitter/usecase/buddies/data/buddies_invitations_database.h"
#include "quitter/usecase/buddies/data/preference_unseen_buddies_invitations_counter_database.h"
#include "quitter/usecase/buddies/setup_buddies.h"
#include "quitter/usecase/buddies/ui/buddies_requests_screen.h"

namespace {

// Two requests held as if fetched, for the gallery.
QWidget* buddiesRequestsGallerySample() {
  // This replaces the store's whole list. The accepted Lynx is left out of
  // getRequestsAwaitingMyAnswer, which returns Moss (id 12) before the long nick (id 9).
  getIt<BuddiesInvitationsDatabase>()->update(
      {{12, QStringLiteral("Moss"), std::nullopt, BuddiesInvitationStatus::awaitingYourAnswer},
       {9, QStringLiteral("Tarvel_runs_every_morning_before_work"), std::nullopt,
        BuddiesInvitationStatus::awaitingYourAnswer},
       {4, QStringLiteral("Lynx"), std::nullopt, BuddiesInvitationStatus::accepted}});
  return new BuddiesRequestsScreen;
}

}  // namespace

FeatureRegistration buddiesRegistration() {
  FeatureRegistration registration;
  registration.feature = QStringLiteral("buddies");
  registration.setUp = setupBuddies;
  registration.startUpLoads = {{"UnseenBuddiesInvitationsCounterDatabase", []() -> QCoro::Task<> {
                                  // The shared pointer from getIt lives until the awaited
                                  // expression ends, which keeps the counter alive during the
                                  // load.
                                  co_await getIt<PreferenceUnseenBuddiesInvitationsCounterDatabase>()
                                      ->load();
                                }}};
  registration.screens = {
      {ScreenNames::kBuddiesRequests,
       {"/buddiesRequests"},
       [](const QVariantMap&) -> QWidget* { return new BuddiesRequestsScreen; },
       buddiesRequestsGallerySample}};
  registration.notificationKinds = {
      {PushPayloadTypes::kBuddyNewInvitation,
       [](const Payload&) { return QStringLiteral("/communityBuddies/buddiesRequests"); }},
      {PushPayloadTypes::kBuddyInvitationAccepted, [](const Payload& payload) {
         // The nick becomes part of a query string, where a raw "&" would end its value early.
         return "/communityBuddies/userProfile?nick=" + Payload::queryValue(payload.nick);
       }}};
  return registration;
}
