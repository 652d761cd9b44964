#include "quitter/usecase/live_sessions/setup_live_sessions.h"

#include "platform/service_registry.h"
#include "quitter/remote_config/firebase_remote_config_wrapper.h"
#include "quitter/usecase/live_sessions/api/get_session_streaming_use_case.h"
#include "quitter/usecase/live_sessions/api/get_sessions_use_case.h"
#include "quitter/usecase/live_sessions/api/live_session_banner_change_notifier.h"
#include "quitter/usecase/live_sessions/api/live_sessions_remote_config.h"
#include "quitter/usecase/live_sessions/api/refresh_upcoming_session_status_use_case.h"
#include "quitter/usecase/live_sessions/api/update_live_session_banner_use_case.h"

void setupLiveSessions() {
  ServiceRegistry& registry = ServiceRegistry::instance();
  registry.registerFactory<LiveSessionsRemoteConfig>([] {
    return std::make_shared<LiveSessionsRemoteConfig>(getIt<FirebaseRemoteConfigWrapper>());
  });
  registry.registerLazySingleton<LiveSessionBannerChangeNotifier>(
      [] { return std::make_shared<LiveSessionBannerChangeNotifier>(); });
  registry.registerFactory<GetSessionsUseCase>([] { return std::make_shared<GetSessionsUseCase>(); });
  registry.registerFactory<GetSessionStreamingUseCase>(
      [] { return std::make_shared<GetSessionStreamingUseCase>(); });
  registry.registerFactory<RefreshUpcomingSessionStatusUseCase>(
      [] { return std::make_shared<RefreshUpcomingSessionStatusUseCase>(); });
  registry.registerFactory<UpdateLiveSessionBannerUseCase>(
      [] { return std::make_shared<UpdateLiveSessionBannerUseCase>(); });
}
