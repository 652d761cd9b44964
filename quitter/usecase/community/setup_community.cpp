/*
 * Wires the community feature into the service registry and the session hooks. Four helpers
 * register builders that look up their dependencies with getIt when they run, so a service can be
 * registered before another that it needs. State that must be shared, such as the profile cache,
 * the mentions and CommunityStreams, is kept in lazy singletons, while use cases, managers and API
 * calls are made anew for each request. setupCommunity runs the helpers and then adds the steps
 * that fill or clear this state when a member signs in or out.
 */
#include "quitter/usecase/community/setup_community.h"

#include "common/infrastructure/http/velmora_api_client.h"
#include "common/infrastructure/locale/app_locale.h"
#include "common/infrastructure/platform/platform_wrapper.h"
#include "platform/device_locale.h"
#include "platform/preference_store.h"
#include "platform/scheduler.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "platform/local_notification_centre.h"
#include "quitter/push/isolate_localizations.h"
#include "quitter/push/unseen_mentions_database.h"
#include "quitter/push/visible_community_tab.h"
#include "quitter/usecase/community/accepted_community_rules_database.h"
#include "quitter/usecase/community/api/can_change_nick_api_call.h"
#include "quitter/usecase/community/api/community_streams.h"
#include "quitter/usecase/community/api/last_chat_message_database.h"
#include "quitter/usecase/community/api/profile_invitation_listener.h"
#include "quitter/usecase/community/change_room_use_case.h"
#include "quitter/usecase/community/chat_api.h"
#include "quitter/usecase/community/chat_manager.h"
#include "quitter/usecase/community/chat_mentions_database.h"
#include "quitter/usecase/community/choose_nick_api_call.h"
#include "quitter/usecase/community/choose_nick_use_case.h"
#include "quitter/usecase/community/in_memory_public_users_profile_cache.h"
#include "quitter/usecase/community/local_missing_mentions_notification_scheduler.h"
#include "quitter/usecase/community/mention_notification_prompt_cadence_store.h"
#include "quitter/usecase/community/mentions_api.h"
#include "quitter/usecase/community/mentions_manager.h"
#include "quitter/usecase/community/list_profiles_api_call.h"
#include "quitter/usecase/community/messages_being_sent.h"
#include "quitter/usecase/community/must_accept_community_rules_use_case.h"
#include "quitter/usecase/community/nick_suggestion_database.h"
#include "quitter/usecase/community/populate_user_cache_use_case.h"
#include "quitter/usecase/community/post_message_use_case.h"
#include "quitter/usecase/community/preference_draft_message_database.h"
#include "quitter/usecase/community/preference_muted_users_database.h"
#include "quitter/usecase/community/preference_selected_language_database.h"
#include "quitter/usecase/community/public_user_profile_api.h"
#include "quitter/usecase/community/remote_fetch_last_message_use_case.h"
#include "quitter/usecase/community/remote_public_user_profile_use_case.h"
#include "quitter/usecase/community/ui/app_community_screens.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "quitter/usecase/credentials/api/private_profile.h"
#include "quitter/usecase/credentials/api/session_hooks.h"

namespace {

void registerProfiles(ServiceRegistry& registry) {
  // One cache serves the whole feature, so a profile loaded by one use case is there for the chat,
  // the mentions and the nick change too.
  registry.registerLazySingleton<PublicUsersProfileCache>(
      [] { return std::make_shared<InMemoryPublicUsersProfileCache>(getIt<TimeProvider>()); });
  // The listener is looked up again for each new use case, so one registered later is used from
  // the next request on, while use cases already made keep their null.
  registry.registerFactory<PublicUserProfileUseCase>([] {
    ServiceRegistry& services = ServiceRegistry::instance();
    return std::make_shared<RemotePublicUserProfileUseCase>(
        std::make_shared<PublicUserProfileApi>(getIt<VelmoraApiClient>(), getIt<TimeProvider>()),
        getIt<PublicUsersProfileCache>(),
        services.isRegistered<ProfileInvitationListener>() ? getIt<ProfileInvitationListener>()
                                                           : nullptr);
  });
  registry.registerFactory<PopulateUserCacheUseCase>([] {
    return std::make_shared<PopulateUserCacheUseCase>(
        std::make_shared<ListProfilesApiCall>(getIt<VelmoraApiClient>(), getIt<TimeProvider>()),
        getIt<SelectedLanguageDatabase>(), getIt<PublicUsersProfileCache>());
  });
}

void registerRoomsRulesAndNick(ServiceRegistry& registry) {
  registry.registerLazySingleton<SelectedLanguageDatabase>([] {
    return std::make_shared<PreferenceSelectedLanguageDatabase>(
        getIt<PreferenceStore>(), getIt<AppLocale>(), getIt<DeviceLocale>());
  });
  // The last argument is a function, so a PopulateUserCacheUseCase is built when the room change
  // asks for one and not along with it.
  registry.registerFactory<ChangeRoomUseCase>([] {
    return std::make_shared<ChangeRoomUseCase>(getIt<SelectedLanguageDatabase>(),
                                               getIt<CommunityStreams>(),
                                               [] { return getIt<PopulateUserCacheUseCase>(); });
  });
  registry.registerLazySingleton<AcceptedCommunityRulesDatabase>(
      [] { return std::make_shared<AcceptedCommunityRulesDatabase>(getIt<PreferenceStore>()); });
  // Both names lead to the same object, so forgetting the gate through CommunityRulesGate at
  // sign-out also changes what MustAcceptCommunityRulesUseCase works with.
  registry.registerAlias<CommunityRulesGate, AcceptedCommunityRulesDatabase>();
  registry.registerFactory<MustAcceptCommunityRulesUseCase>([] {
    return std::make_shared<MustAcceptCommunityRulesUseCase>(getIt<AcceptedCommunityRulesDatabase>(),
                                                             getIt<PlatformWrapper>(),
                                                             getIt<CredentialsDatabase>());
  });
  registry.registerFactory<CanChangeNickApiCall>(
      [] { return std::make_shared<CanChangeNickApiCall>(getIt<VelmoraApiClient>()); });
  // The profile use case is passed as a function, which gives a fresh one, with the invitation
  // listener of that moment, at each call.
  registry.registerFactory<ChooseNickUseCase>([] {
    return std::make_shared<ChooseNickUseCase>(
        std::make_shared<ChooseNickApiCall>(getIt<VelmoraApiClient>()), getIt<CredentialsDatabase>(),
        [] { return getIt<PublicUserProfileUseCase>(); }, getIt<PublicUsersProfileCache>());
  });
}

void registerChat(ServiceRegistry& registry) {
  registry.registerLazySingleton<CommunityStreams>([] {
    // The mute handler is connected while the singleton is being built, so it is in place before
    // getIt hands the streams to a publisher. The streams are their own context object, so the
    // connection ends with them.
    auto streams = std::make_shared<CommunityStreams>();
    // A muted member's mentions leave the store with their rows.
    QObject::connect(streams.get(), &CommunityStreams::newUserMuted, streams.get(),
                     [](const QString& nick) { getIt<ChatMentionsDatabase>()->removeMessagesFrom(nick); });
    return streams;
  });
  // The muted users and the last message need each other. This side takes a function that fetches
  // LastChatMessageDatabase later, while the other takes the muted users directly. If both fetched
  // at once, building either would start building the other without end.
  registry.registerLazySingleton<MutedUsersDatabase>([] {
    return std::make_shared<PreferenceMutedUsersDatabase>(
        getIt<PreferenceStore>(), [] { return getIt<LastChatMessageDatabase>(); });
  });
  registry.registerLazySingleton<LastChatMessageDatabase>([] {
    return std::make_shared<LastChatMessageDatabase>(getIt<PreferenceStore>(),
                                                     getIt<MutedUsersDatabase>());
  });
  registry.registerLazySingleton<NickSuggestionDatabase>(
      [] { return std::make_shared<NickSuggestionDatabase>(getIt<PreferenceStore>()); });
  // The mute handler, the mentions manager and the session steps must reach the same mentions, so
  // there is one store.
  registry.registerLazySingleton<ChatMentionsDatabase>(
      [] { return std::make_shared<ChatMentionsDatabase>(); });
  // Each PostMessageUseCase is new, so the messages on their way have to live in one object
  // outside it.
  registry.registerLazySingleton<MessagesBeingSent>(
      [] { return std::make_shared<MessagesBeingSent>(); });
  registry.registerFactory<DraftMessageDatabase>(
      [] { return std::make_shared<PreferenceDraftMessageDatabase>(getIt<PreferenceStore>()); });
  registry.registerFactory<ChatApi>(
      [] { return std::make_shared<ChatApi>(getIt<VelmoraApiClient>()); });
  // Each manager is new but works on the shared streams and stores. Scheduler::current() is read
  // while the manager is built, so it gets the scheduler current at that moment.
  registry.registerFactory<ChatManager>([] {
    return std::make_shared<ChatManager>(ChatManager::Services{
        getIt<ChatApi>(), getIt<SelectedLanguageDatabase>(), getIt<PublicUsersProfileCache>(),
        getIt<MutedUsersDatabase>(), getIt<NickSuggestionDatabase>(), getIt<CredentialsDatabase>(),
        getIt<CommunityStreams>(), Scheduler::current()});
  });
  registry.registerFactory<PostMessageUseCase>([] {
    return std::make_shared<PostMessageUseCase>(getIt<ChatApi>(), getIt<CredentialsDatabase>(),
                                                getIt<SelectedLanguageDatabase>(),
                                                getIt<MessagesBeingSent>());
  });
  // Works with the singleton LastChatMessageDatabase, so a fetched message is saved where the
  // other users of that store look.
  registry.registerFactory<FetchLastMessageUseCase>([] {
    return std::make_shared<RemoteFetchLastMessageUseCase>(
        getIt<ChatApi>(), getIt<SelectedLanguageDatabase>(), getIt<LastChatMessageDatabase>());
  });
}

void registerMentionsAndScreens(ServiceRegistry& registry) {
  registry.registerFactory<MentionsManager>([] {
    return std::make_shared<MentionsManager>(MentionsManager::Services{
        std::make_shared<MentionsApi>(getIt<VelmoraApiClient>()), getIt<ChatMentionsDatabase>(),
        getIt<MutedUsersDatabase>(), getIt<PublicUsersProfileCache>(), getIt<CredentialsDatabase>(),
        getIt<CommunityStreams>(), Scheduler::current()});
  });
  registry.registerFactory<MentionNotificationPromptCadenceStore>([] {
    return std::make_shared<MentionNotificationPromptCadenceStore>(getIt<PreferenceStore>());
  });
  registry.registerFactory<MissingMentionsNotificationScheduler>([] {
    return std::make_shared<LocalMissingMentionsNotificationScheduler>(
        LocalMissingMentionsNotificationScheduler::Services{
            getIt<LocalNotificationCentre>(), getIt<UnseenMentionsDatabase>(),
            getIt<PreferenceStore>(), getIt<TimeProvider>(),
            std::make_shared<IsolateLocalizations>()});
  });
  registry.registerLazySingleton<CommunityScreens>(
      [] { return std::make_shared<AppCommunityScreens>(); });
  // The push handler learns which room the chat shows.
  registry.getOrRegister<VisibleCommunityTab>()->selectedRoomCode = []() -> std::optional<QString> {
    // Looked up on each call, so the answer follows the room as it changes, and setup does not
    // build the database.
    const std::shared_ptr<SelectedLanguageDatabase> rooms = getIt<SelectedLanguageDatabase>();
    // No chosen room is reported as nullopt, so the caller can tell it from a room code.
    if (!rooms->hasSelectedLanguage()) return std::nullopt;
    return rooms->selectedLanguage().code;
  };
}

}  // namespace

// The setup itself resolves only SessionHooks and VisibleCommunityTab. Other services, such as
// PreferenceStore or TimeProvider, may be registered after this call as long as that happens
// before their first use.
void setupCommunity() {
  ServiceRegistry& registry = ServiceRegistry::instance();
  registerProfiles(registry);
  registerRoomsRulesAndNick(registry);
  registerChat(registry);
  registerMentionsAndScreens(registry);

  // Nothing of one account's mentions or rules acceptance reaches the next account.
  const std::shared_ptr<SessionHooks> hooks = registry.getOrRegister<SessionHooks>();
  // The lambda captures nothing, which matters for a coroutine: captures live in the lambda
  // object, not in the coroutine's frame. The co_return makes it a coroutine, so it can serve as a
  // step although reset is a plain call.
  const auto resetMentions = []() -> QCoro::Task<> {
    getIt<ChatMentionsDatabase>()->reset();
    co_return;
  };
  // Resetting here as well covers mentions left by a session whose sign-out steps did not run.
  hooks->addSignInStep(resetMentions);
  // The signed-in member's own profile, nick and picture are known from the sign-in's answer.
  hooks->addSignedInProfileStep([](const PrivateProfile& profile) {
    getIt<PublicUsersProfileCache>()->updateEverythingFromLogin(profile);
  });
  // The mentions go while the session still exists, the accepted rules once it has been removed.
  hooks->addSignOutStep(SessionHooks::SignOutPhase::beforeSessionRemoved, resetMentions);
  hooks->addSignOutStep(SessionHooks::SignOutPhase::afterSessionRemoved,
                        [] { return getIt<CommunityRulesGate>()->forgetCommunityRulesGate(); });
}
