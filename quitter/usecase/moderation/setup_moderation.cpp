/*
 * Tells the registry how to build each moderation service. Each entry is a lambda that calls getIt
 * when the service is asked for, so nothing is resolved while this runs and the order of the
 * entries is free. What the lambdas ask for but this function does not register, such as
 * PreferenceStore, VelmoraApiClient, MutedUsersDatabase, CommunityStreams and AppLocale, has to be
 * registered elsewhere before the first such request.
 */
#include "quitter/usecase/moderation/setup_moderation.h"

#include "common/infrastructure/http/velmora_api_client.h"
#include "common/infrastructure/locale/app_locale.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "quitter/usecase/community/api/community_streams.h"
#include "quitter/usecase/community/api/muted_users_database.h"
#include "quitter/usecase/moderation/ban/moderation_ban_options_sheet.h"
#include "quitter/usecase/moderation/queue/dismiss_reported_message_use_case.h"
#include "quitter/usecase/moderation/queue/reported_messages_use_case.h"
#include "quitter/usecase/moderation/report/local_mute_user_usecase.h"
#include "quitter/usecase/moderation/report/remote_report_user_use_case.h"
#include "quitter/usecase/moderation/report/report_message_use_case.h"
#include "quitter/usecase/moderation/report/report_user_api_call.h"
#include "quitter/usecase/moderation/report/reported_messages_database.h"
#include "quitter/usecase/moderation/report/reported_users_database.h"
#include "quitter/usecase/moderation/user/admin_user_requests.h"

void setupModeration() {
  ServiceRegistry& registry = ServiceRegistry::instance();
  // The two report stores are singletons, while the use cases below are factories: each new use
  // case gets the same store object.
  registry.registerLazySingleton<ReportedMessagesDatabase>(
      [] { return std::make_shared<ReportedMessagesDatabase>(getIt<PreferenceStore>()); });
  registry.registerLazySingleton<ReportedUsersDatabase>(
      [] { return std::make_shared<ReportedUsersDatabase>(getIt<PreferenceStore>()); });
  registry.registerFactory<ReportUserApiCall>(
      [] { return std::make_shared<ReportUserApiCall>(getIt<VelmoraApiClient>()); });
  registry.registerFactory<ReportMessageUseCase>([] {
    return std::make_shared<ReportMessageUseCase>(getIt<ReportUserApiCall>(),
                                                  getIt<ReportedMessagesDatabase>());
  });
  // Registered under the base type, so callers ask for ReportUserUseCase and do not depend on the
  // remote class; MuteUserUsecase and BanOptionsSheet below work the same way.
  registry.registerFactory<ReportUserUseCase>([] {
    return std::make_shared<RemoteReportUserUseCase>(getIt<ReportUserApiCall>(),
                                                     getIt<ReportedUsersDatabase>());
  });
  registry.registerFactory<MuteUserUsecase>([] {
    return std::make_shared<LocalMuteUserUsecase>(getIt<MutedUsersDatabase>(),
                                                  getIt<CommunityStreams>());
  });
  registry.registerFactory<ReportedMessagesUseCase>([] {
    return std::make_shared<ReportedMessagesUseCase>(getIt<VelmoraApiClient>(), [] {
      return getIt<AppLocale>()->locale().toString();
    });
  });
  registry.registerFactory<DismissReportedMessageUseCase>(
      [] { return std::make_shared<DismissReportedMessageUseCase>(getIt<VelmoraApiClient>()); });
  registry.registerFactory<AdminUserRequests>([] {
    // The locale goes in as a function rather than as text, because AdminUserRequests calls it for
    // each request: a language changed later reaches an object that already exists.
    return std::make_shared<AdminUserRequests>(getIt<VelmoraApiClient>(), [] {
      return getIt<AppLocale>()->locale().toString();
    });
  });
  registry.registerFactory<BanOptionsSheet>(
      [] { return std::make_shared<ModerationBanOptionsSheet>(); });
}
