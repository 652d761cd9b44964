#include "quitter/push/setup_push.h"

#include "common/infrastructure/device_info/device_info_wrapper.h"
#include "common/infrastructure/http/session_provider.h"
#include "common/infrastructure/http/velmora_api_client.h"
#include "common/infrastructure/platform/platform_wrapper.h"
#include "common/infrastructure/udid/flutter_udid_wrapper.h"
#include "platform/local_notification_centre.h"
#include "platform/preference_store.h"
#include "platform/scheduler.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/notifications/notification_initializer.h"
#include "quitter/notifications/select_notification_subject.h"
#include "quitter/push/avatar_downloader.h"
#include "quitter/push/firebase_messaging_wrapper.h"
#include "quitter/push/firebase_token_database.h"
#include "quitter/push/isolate_localizations.h"
#include "quitter/push/mention_notification_database.h"
#include "quitter/push/preference_push_community_state.h"
#include "quitter/push/push_message_handler.h"
#include "quitter/push/push_notification_display_manager.h"
#include "quitter/push/send_token_api_call.h"
#include "quitter/push/send_token_use_case.h"
#include "quitter/push/unseen_mentions_database.h"
#include "quitter/push/visible_community_tab.h"

namespace {

QCoro::Task<> initPushWorkerNotifications() {
  co_await NotificationInitializer(getIt<LocalNotificationCentre>(),
                                   getIt<SelectNotificationSubject>())
      .init();
}

// A use case of its own, alive until its request is through.
QCoro::Task<> registerPushToken() {
  const std::shared_ptr<SendTokenUseCase> useCase = getIt<SendTokenUseCase>();
  co_await useCase->launch();
}

}  // namespace

void setupPush() {
  auto& registry = ServiceRegistry::instance();
  registry.registerLazySingleton<FirebaseTokenDatabase>(
      [] { return std::make_shared<FirebaseTokenDatabase>(getIt<PreferenceStore>()); });
  registry.registerFactory<SendTokenApiCall>(
      [] { return std::make_shared<SendTokenApiCall>(getIt<VelmoraApiClient>()); });
  registry.registerFactory<SendTokenUseCase>([] {
    return std::make_shared<SendTokenUseCase>(
        getIt<SessionProvider>(), getIt<FirebaseTokenDatabase>(),
        std::make_shared<DeviceInfoWrapper>(), std::make_shared<FlutterUdidWrapper>(),
        getIt<SendTokenApiCall>());
  });
  registry.registerLazySingleton<MentionNotificationDatabase>(
      [] { return std::make_shared<MentionNotificationDatabase>(getIt<PreferenceStore>()); });
  registry.registerLazySingleton<UnseenMentionsDatabase>(
      [] { return std::make_shared<UnseenMentionsDatabase>(getIt<PreferenceStore>()); });
  registry.registerLazySingleton<VisibleCommunityTab>(
      [] { return std::make_shared<VisibleCommunityTab>(); });
  registry.registerLazySingleton<PushCommunityState>([] {
    return std::make_shared<PreferencePushCommunityState>(
        getIt<PreferenceStore>(), getIt<UnseenMentionsDatabase>(), getIt<LocalNotificationCentre>(),
        getIt<VisibleCommunityTab>());
  });
  registry.registerLazySingleton<PushNotificationDisplayManager>([] {
    const QString base = VelmoraApiClient::Settings::fromEnvironment().baseAddress;
    return std::make_shared<PushNotificationDisplayManager>(PushNotificationDisplayManager::Services{
        getIt<LocalNotificationCentre>(), std::make_shared<IsolateLocalizations>(),
        std::make_shared<AvatarDownloader>(), getIt<PlatformWrapper>(), getIt<TimeProvider>(),
        [base](const std::optional<QString>& avatar) {
          return AvatarDownloader::circleCuttedUrl(base, avatar);
        }});
  });
  registry.registerLazySingleton<PushMessageHandler>([] {
    return std::make_shared<PushMessageHandler>(PushMessageHandler::Services{
        getIt<SessionProvider>(), getIt<PushCommunityState>(), getIt<MentionNotificationDatabase>(),
        getIt<PushNotificationDisplayManager>(), &initPushWorkerNotifications});
  });
  registry.registerLazySingleton<FirebaseMessagingWrapper>([] {
    return std::make_shared<FirebaseMessagingWrapper>(FirebaseMessagingWrapper::Services{
        getIt<PushMessaging>(), getIt<FirebaseTokenDatabase>(),
        &registerPushToken, getIt<PushMessageHandler>(),
        Scheduler::current()});
  });
}
