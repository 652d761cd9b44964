/*
 * Registers the makers of the live sessions services, from the requests up to the widgets. A maker
 * looks up what it needs with getIt when it runs, not when it is registered, so the entries can
 * refer to ones registered later. Objects that carry state between users, such as the cache, the
 * notifiers and the debug switch, are lazy singletons, while repositories and use cases are
 * factories built around them. setupLiveSessions is the entry point and calls the three helpers in
 * turn.
 */
#include "quitter/usecase/live_sessions/setup_live_sessions.h"

#include "common/infrastructure/http/velmora_api_client.h"
#include "platform/accelerometer.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/remote_config/firebase_remote_config_wrapper.h"
#include "quitter/usecase/live_sessions/api/expert_detail_screen_factory.h"
#include "quitter/usecase/live_sessions/api/live_session_banner_change_notifier.h"
#include "quitter/usecase/live_sessions/api/live_sessions_debug_switch.h"
#include "quitter/usecase/live_sessions/api/live_sessions_remote_config.h"
#include "quitter/usecase/live_sessions/api/session_streaming_top_bar_factory.h"
#include "quitter/usecase/live_sessions/data/get_live_session_status_api_call.h"
#include "quitter/usecase/live_sessions/data/get_live_session_streaming_api_call.h"
#include "quitter/usecase/live_sessions/data/get_live_sessions_api_call.h"
#include "quitter/usecase/live_sessions/data/live_session_api_mapper.h"
#include "quitter/usecase/live_sessions/data/live_sessions_local_cache.h"
#include "quitter/usecase/live_sessions/data/live_sessions_local_database.h"
#include "quitter/usecase/live_sessions/data/live_sessions_repository.h"
#include "quitter/usecase/live_sessions/data/registered_live_sessions_database.h"
#include "quitter/usecase/live_sessions/data/registered_live_sessions_repository.h"
#include "quitter/usecase/live_sessions/data/send_question_api_call.h"
#include "quitter/usecase/live_sessions/domain/get_session_registrations_use_case.h"
#include "quitter/usecase/live_sessions/domain/get_session_status_use_case.h"
#include "quitter/usecase/live_sessions/domain/get_session_streaming_use_case_impl.h"
#include "quitter/usecase/live_sessions/domain/get_session_use_case.h"
#include "quitter/usecase/live_sessions/domain/get_sessions_use_case_impl.h"
#include "quitter/usecase/live_sessions/domain/live_sessions_change_notifier.h"
#include "quitter/usecase/live_sessions/domain/live_sessions_tracker.h"
#include "quitter/usecase/live_sessions/domain/refresh_upcoming_session_status_use_case_impl.h"
#include "quitter/usecase/live_sessions/domain/register_to_session_use_case.h"
#include "quitter/usecase/live_sessions/domain/send_question_use_case.h"
#include "quitter/usecase/live_sessions/domain/unregister_from_session_use_case.h"
#include "quitter/usecase/live_sessions/domain/update_live_session_banner_use_case_impl.h"
#include "quitter/usecase/live_sessions/ui/expert/expert_detail_screen.h"
#include "quitter/usecase/live_sessions/ui/player/web_engine_youtube_player_controller.h"
#include "quitter/usecase/live_sessions/ui/banner/session_streaming_top_bar_widget.h"
#include "quitter/widgets/user_language_provider.h"

namespace {

// The data layer, from the requests up to the two repositories. Nothing is built here: the lambdas
// run when a service is asked for.
void registerLiveSessionsData(ServiceRegistry& registry) {
  // The four request classes share the VelmoraApiClient lookup, so a client registered in its
  // place serves them all.
  registry.registerFactory<GetLiveSessionsApiCall>(
      [] { return std::make_shared<GetLiveSessionsApiCall>(getIt<VelmoraApiClient>()); });
  registry.registerFactory<GetLiveSessionStatusApiCall>(
      [] { return std::make_shared<GetLiveSessionStatusApiCall>(getIt<VelmoraApiClient>()); });
  registry.registerFactory<GetLiveSessionStreamingApiCall>(
      [] { return std::make_shared<GetLiveSessionStreamingApiCall>(getIt<VelmoraApiClient>()); });
  registry.registerFactory<SendQuestionApiCall>(
      [] { return std::make_shared<SendQuestionApiCall>(getIt<VelmoraApiClient>()); });
  registry.registerFactory<LiveSessionsLocalDatabase>([] {
    // The mapper is made on the spot instead of being registered, so replacing it for the database
    // means changing this maker.
    return std::make_shared<LiveSessionsLocalDatabase>(getIt<PreferenceStore>(),
                                                       std::make_shared<LiveSessionApiMapper>());
  });
  // Must stay a singleton: repositories are made anew per lookup, and with a cache of its own each
  // would start without what another had loaded.
  registry.registerLazySingleton<LiveSessionsLocalCache>(
      [] { return std::make_shared<LiveSessionsLocalCache>(); });
  // The arguments are matched by position. The request objects and the database are made for this
  // repository, while the cache is the shared one.
  registry.registerFactory<LiveSessionsRepository>([] {
    return std::make_shared<LiveSessionsRepository>(
        getIt<GetLiveSessionsApiCall>(), getIt<GetLiveSessionStatusApiCall>(),
        getIt<GetLiveSessionStreamingApiCall>(), getIt<LiveSessionsLocalDatabase>(),
        getIt<LiveSessionsLocalCache>());
  });
  registry.registerFactory<RegisteredLiveSessionsDatabase>(
      [] { return std::make_shared<RegisteredLiveSessionsDatabase>(getIt<PreferenceStore>()); });
  // Unlike the sessions repository this one is given no shared cache: the registered ids pass from
  // one instance to the next through the PreferenceStore beneath the database.
  registry.registerFactory<RegisteredLiveSessionsRepository>([] {
    return std::make_shared<RegisteredLiveSessionsRepository>(getIt<RegisteredLiveSessionsDatabase>());
  });
}

// The use cases are factories, which works because what they share, the repositories' cache and
// the notifiers, lives in singletons. A use case that kept state in its own fields would lose it
// between lookups.
void registerLiveSessionsUseCases(ServiceRegistry& registry) {
  registry.registerFactory<LiveSessionsTracker>([] { return std::make_shared<LiveSessionsTracker>(); });
  registry.registerFactory<SendQuestionUseCase>(
      [] { return std::make_shared<SendQuestionUseCase>(getIt<SendQuestionApiCall>()); });
  registry.registerFactory<GetSessionUseCase>([] {
    return std::make_shared<GetSessionUseCase>(getIt<LiveSessionsRepository>(),
                                               getIt<UserLanguageProvider>(),
                                               getIt<LiveSessionsChangeNotifier>());
  });
  // Registered under the base type while the maker builds the Impl, so callers ask for
  // GetSessionsUseCase and do not depend on the class behind it. The streaming, banner and refresh
  // entries below do the same.
  registry.registerFactory<GetSessionsUseCase>([] {
    return std::make_shared<GetSessionsUseCaseImpl>(getIt<LiveSessionsRepository>(),
                                                    getIt<UserLanguageProvider>(),
                                                    getIt<LiveSessionsChangeNotifier>());
  });
  // Takes the same notifier as the register and unregister entries below, so a change made through
  // one use case can reach those who read through another.
  registry.registerFactory<GetSessionRegistrationsUseCase>([] {
    return std::make_shared<GetSessionRegistrationsUseCase>(getIt<RegisteredLiveSessionsRepository>(),
                                                            getIt<LiveSessionsChangeNotifier>());
  });
  // Registering and unregistering take the same three services; a new dependency in one probably
  // belongs in the other.
  registry.registerFactory<RegisterToSessionUseCase>([] {
    return std::make_shared<RegisterToSessionUseCase>(getIt<RegisteredLiveSessionsRepository>(),
                                                      getIt<LiveSessionsChangeNotifier>(),
                                                      getIt<LiveSessionsTracker>());
  });
  registry.registerFactory<UnregisterFromSessionUseCase>([] {
    return std::make_shared<UnregisterFromSessionUseCase>(getIt<RegisteredLiveSessionsRepository>(),
                                                          getIt<LiveSessionsChangeNotifier>(),
                                                          getIt<LiveSessionsTracker>());
  });
  registry.registerFactory<GetSessionStatusUseCase>([] {
    return std::make_shared<GetSessionStatusUseCase>(getIt<LiveSessionsRepository>(),
                                                     getIt<LiveSessionsChangeNotifier>());
  });
  // The debug switch is a singleton, so a use case made by a later lookup sees the setting made
  // through an earlier one.
  registry.registerFactory<GetSessionStreamingUseCase>([] {
    return std::make_shared<GetSessionStreamingUseCaseImpl>(getIt<LiveSessionsRepository>(),
                                                            getIt<LiveSessionsChangeNotifier>(),
                                                            getIt<LiveSessionsDebugSwitch>());
  });
  // Works between the two notifiers: the sessions' one and the banner's one. The latter must be
  // the object the top bar listens to, or the bar would not hear of the change.
  registry.registerFactory<UpdateLiveSessionBannerUseCase>([] {
    return std::make_shared<UpdateLiveSessionBannerUseCaseImpl>(
        getIt<LiveSessionsChangeNotifier>(), getIt<LiveSessionBannerChangeNotifier>(),
        getIt<UserLanguageProvider>(), getIt<TimeProvider>());
  });
  // Gets the repository besides the two notifiers, unlike the banner update above. Taking the time
  // from TimeProvider lets a test set the clock.
  registry.registerFactory<RefreshUpcomingSessionStatusUseCase>([] {
    return std::make_shared<RefreshUpcomingSessionStatusUseCaseImpl>(
        getIt<LiveSessionsRepository>(), getIt<LiveSessionsChangeNotifier>(),
        getIt<LiveSessionBannerChangeNotifier>(), getIt<TimeProvider>());
  });
}

// Here the order of calls matters: a replacement player or sensor has to be registered before
// setupLiveSessions runs, as the checks are made during registration and not at lookup.
void registerLiveSessionsScreens(ServiceRegistry& registry) {
  // The platform's player and sensor unless one is registered already (a test's). A desktop has
  // no accelerometer: the stand-in reports nothing unless told.
  if (!registry.isRegistered<YoutubePlayerController>()) {
    // A factory, so two lookups give two controllers and players do not share one's state.
    registry.registerFactory<YoutubePlayerController>(
        [] { return std::make_shared<WebEngineYoutubePlayerController>(); });
  }
  if (!registry.isRegistered<Accelerometer>()) {
    // One shared object, because a reading told to one instance would not reach listeners on
    // another.
    registry.registerLazySingleton<Accelerometer>([] { return std::make_shared<Accelerometer>(); });
  }
  // The factory object is the singleton, not the bar: the outer lambda runs once, the inner one
  // whenever a bar is wanted.
  registry.registerLazySingleton<SessionStreamingTopBarFactory>([] {
    return std::make_shared<SessionStreamingTopBarFactory>([]() -> QWidget* {
      // Made without a parent, so the caller has to put it into a widget tree or delete it. Bars
      // made this way follow the same banner notifier.
      return new SessionStreamingTopBarWidget(getIt<LiveSessionBannerChangeNotifier>());
    });
  });
  // Built like the bar's factory: one shared maker, a new parentless screen per call. Other
  // features can open an expert's details through it without including the screen's header.
  registry.registerLazySingleton<ExpertDetailScreenFactory>([] {
    return std::make_shared<ExpertDetailScreenFactory>(
        [](const ExpertDetails& expert) -> QWidget* { return new ExpertDetailScreen(expert); });
  });
}

}  // namespace

// VelmoraApiClient, PreferenceStore, TimeProvider, UserLanguageProvider and
// FirebaseRemoteConfigWrapper are looked up but not registered here, so they must be in the
// registry before the first service that needs them is resolved.
void setupLiveSessions() {
  ServiceRegistry& registry = ServiceRegistry::instance();
  registry.registerFactory<LiveSessionsRemoteConfig>([] {
    return std::make_shared<LiveSessionsRemoteConfig>(getIt<FirebaseRemoteConfigWrapper>());
  });
  // Shared by necessity: a listener connected to one notifier would miss a change announced on
  // another. The same goes for the banner notifier below.
  registry.registerLazySingleton<LiveSessionsChangeNotifier>(
      [] { return std::make_shared<LiveSessionsChangeNotifier>(); });
  registry.registerLazySingleton<LiveSessionBannerChangeNotifier>(
      [] { return std::make_shared<LiveSessionBannerChangeNotifier>(); });
  registry.registerLazySingleton<LiveSessionsDebugSwitch>(
      [] { return std::make_shared<LiveSessionsDebugSwitch>(); });
  registerLiveSessionsData(registry);
  registerLiveSessionsUseCases(registry);
  registerLiveSessionsScreens(registry);
}
