#include "quitter/setup_dependencies.h"

#include <QCoreApplication>

#include "common/infrastructure/http/velmora_api_client.h"
#include "common/infrastructure/locale/app_locale.h"
#include "common/infrastructure/locale/current_locale.h"
#include "common/infrastructure/platform/platform_wrapper.h"
#include "common/navigation/home_screen_builder.h"
#include "common/navigation/route_settings_provider.h"
#include "common/theme/app_ui_preferences_provider.h"
#include "common/widget/cache_manager.h"
#include "platform/app_group_store.h"
#include "platform/app_paths.h"
#include "platform/consent_information.h"
#include "platform/device_locale.h"
#include "platform/home_screen_widget_pinning.h"
#include "platform/in_app_review.h"
#include "platform/http_remote_config.h"
#include "platform/keychain_secure_store.h"
#include "platform/linux_local_notification_centre.h"
#include "platform/linux_notification_permission_center.h"
#include "platform/local_push_messaging.h"
#include "platform/mobile_ads.h"
#include "platform/native_data_channel.h"
#include "platform/phone_watch_host.h"
#include "platform/phone_watch_session.h"
#include "platform/no_screenshot.h"
#include "platform/preference_store.h"
#include "platform/scheduler.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "platform/time_zone_provider.h"
#include "platform/url_opener.h"
#include "platform/widget_reload_channel.h"
#include "quitter/analytics/amplitude_manager.h"
#include "quitter/app_log.h"
#include "quitter/app_scaffold_services.h"
#include "quitter/infrastructure/developer_actions.h"
#include "quitter/crash_reporting/crashlytics_manager.h"
#include "quitter/data/quitter_database.h"
#include "quitter/feature_registrations.h"
#include "quitter/infrastructure/app_availability_database.h"
#include "quitter/infrastructure/user_avatar_database.h"
#include "quitter/notifications/notification_kinds.h"
#include "quitter/notifications/setup_notifications.h"
#include "quitter/push/setup_push.h"
#include "quitter/remote_config/firebase_remote_config_wrapper.h"
#include "quitter/router/app_analytics_route_settings.h"
#include "quitter/router/app_screens.h"
#include "quitter/router/route_lookups.h"
#include "quitter/router/screen_names.h"
#include "quitter/share/app_share_controls.h"
#include "quitter/share/social_share_host.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "quitter/usecase/profile/api/avatar_url_generator.h"
#include "quitter/widgets/image_precacher.h"
#include "quitter/widgets/user_language_provider.h"

namespace {
// Registered first by the production set-up, so a registry reset also forgets that it ran.
struct ProductionSetUp {};
}  // namespace

bool productionGetItIsSetUp() { return ServiceRegistry::instance().isRegistered<ProductionSetUp>(); }

void forgetProductionGetIt() { ServiceRegistry::instance().reset(); }

QCoro::Task<> setupProductionGetIt(std::shared_ptr<Scheduler> scheduler) {
  if (productionGetItIsSetUp()) co_return;
  auto& registry = ServiceRegistry::instance();
  registry.registerSingleton<ProductionSetUp>(std::make_shared<ProductionSetUp>());
  registry.registerSingleton<PreferenceStore>(
      std::make_shared<PreferenceStore>(PreferenceStore::defaultPath()));
  registry.registerSingleton<Scheduler>(std::move(scheduler));
  registry.registerLazySingleton<SecureStore>([] { return std::make_shared<KeychainSecureStore>(); });
  // The host answers "quitter-updated" by publishing the quit data to the app group as the app
  // loads them, so the widgets and the watch show the app's figures, then tells the widget host.
  auto dataChannel = std::make_shared<NativeDataChannel>(getIt<PreferenceStore>(),
                                                         std::make_shared<AppGroupStore>());
  dataChannel->setPublishedQuitter(
      [preferences = getIt<PreferenceStore>()] { return QuitterDatabase(preferences).loadedText(); });
  QObject::connect(dataChannel.get(), &NativeDataChannel::widgetReloadRequested,
                   [] { WidgetReloadChannel::requestReload(AppPaths::appGroup()); });
  dataChannel->install();
  registry.registerSingleton<NativeDataChannel>(dataChannel);
  // The watch asks the host for the quit data and is handed each new publication.
  auto watchSession = std::make_shared<PhoneWatchSession>(PhoneWatchSession::defaultSetup());
  if (QString error; !watchSession->listen(&error)) {
    qCWarning(lcApp).noquote() << "The watch link is not available:" << error;
  }
  auto watchHost = std::make_shared<PhoneWatchHost>(
      watchSession, [channel = dataChannel.get()] { return channel->publishedQuitter(); },
      getIt<PreferenceStore>());
  watchHost->install();
  QObject::connect(dataChannel.get(), &NativeDataChannel::watchPushRequested, watchSession.get(),
                   [host = std::weak_ptr(watchHost)](const QString& quitterJson) {
                     if (const auto alive = host.lock()) alive->pushQuitter(quitterJson);
                   });
  registry.registerSingleton<PhoneWatchSession>(watchSession);
  registry.registerSingleton<PhoneWatchHost>(watchHost);
  registry.registerFactory<TimeProvider>([] { return std::make_shared<TimeProvider>(); });
  registry.registerLazySingleton<FirebaseRemoteConfigWrapper>([] {
    return std::make_shared<FirebaseRemoteConfigWrapper>(std::make_shared<HttpRemoteConfig>());
  });
  registry.registerFactory<TimeZoneProvider>([] { return std::make_shared<TimeZoneProvider>(); });
  registry.registerLazySingleton<LinuxLocalNotificationCentre>([] {
    LinuxLocalNotificationCentre::Setup setup;
    setup.launchDetails =
        LinuxLocalNotificationCentre::launchDetailsFromArguments(QCoreApplication::arguments());
    return std::make_shared<LinuxLocalNotificationCentre>(std::move(setup));
  });
  registry.registerAlias<LocalNotificationCentre, LinuxLocalNotificationCentre>();
  registry.registerLazySingleton<DeviceLocale>([] { return std::make_shared<DeviceLocale>(); });
  registry.registerLazySingleton<CacheManager>([] { return std::make_shared<CacheManager>(); });
  registry.registerLazySingleton<NoScreenshot>([] { return std::make_shared<NoScreenshot>(); });
  registry.registerLazySingleton<HomeScreenWidgetPinning>(
      [] { return std::make_shared<HomeScreenWidgetPinning>(); });
  registry.registerLazySingleton<MobileAds>([] { return std::make_shared<MobileAds>(); });
  registry.registerLazySingleton<InAppReview>(
      [] { return std::make_shared<InAppReview>(std::make_shared<UrlOpener>()); });
  registry.registerLazySingleton<ConsentInformation>(
      [] { return std::make_shared<ConsentInformation>(getIt<PreferenceStore>()); });
  registry.registerLazySingleton<NotificationPermissionCenter>(
      [] { return std::make_shared<LinuxNotificationPermissionCenter>(); });
  registry.registerLazySingleton<LocalPushMessaging>(
      [] { return std::make_shared<LocalPushMessaging>(); });
  registry.registerAlias<PushMessaging, LocalPushMessaging>();
  setupGetIt();
}

void setupGetIt() {
  auto& registry = ServiceRegistry::instance();
  registry.registerLazySingleton<VelmoraApiClient>([] {
    return std::make_shared<VelmoraApiClient>();
  });
  registry.registerFactory<CurrentLocale>([] { return std::make_shared<CurrentLocale>(); });
  // How pushed screens are named for analytics, and the home screen the navigator falls back to.
  registry.registerSingleton<RouteSettingsProvider>(std::make_shared<RouteSettingsProvider>(
      RouteSettingsProvider{[](const QWidget* screen, const std::optional<QString>& name) {
        return analyticsRouteSettingsFor(screen, name);
      }}));
  const std::vector<FeatureRegistration> features = featureRegistrations();
  auto screens = std::make_shared<AppScreens>();
  auto lookups = std::make_shared<RouteLookups>();
  for (const FeatureRegistration& feature : features) {
    for (const ScreenRegistration& screen : feature.screens) {
      screens->declare(screen.screenClass, screen.creator);
    }
    if (feature.routeLookups) feature.routeLookups(*lookups);
  }
  registry.registerSingleton<AppScreens>(screens);
  registry.registerSingleton<RouteLookups>(lookups);
  registry.registerLazySingleton<ScaffoldServices>([] {
    auto services = std::make_shared<AppScaffoldServices>();
    QObject::connect(getIt<CredentialsDatabase>().get(), &CredentialsDatabase::changed,
                     services.get(), &ScaffoldServices::credentialsChanged);
    return services;
  });
  registry.registerLazySingleton<ShareControls>([] { return std::make_shared<AppShareControls>(); });
  registry.registerFactory<UserLanguageProvider>(
      [] { return std::make_shared<UserLanguageProvider>(); });
  registry.registerFactory<ImagePrecacher>([] { return std::make_shared<ImagePrecacher>(); });
  SocialShareHost::install();
  registry.registerSingleton<HomeScreenBuilder>(std::make_shared<HomeScreenBuilder>(
      HomeScreenBuilder{[](bool) { return AppScreens::create({ScreenNames::kHome, {}}, "/"); }}));
  setupDatabases();
  // Before the features: they register their notification pictures.
  setupNotifications();
  setupPush();
  const std::shared_ptr<NotificationKinds> notificationKinds = getIt<NotificationKinds>();
  auto developerActions = std::make_shared<DeveloperActions>();
  for (const FeatureRegistration& feature : features) {
    for (const NotificationKind& kind : feature.notificationKinds) notificationKinds->add(kind);
    for (const GalleryDialogSample& dialog : feature.galleryDialogs) {
      developerActions->add(dialog.dialogClass, dialog.open);
    }
    for (const DeveloperAction& action : feature.developerActions) {
      developerActions->add(action.name, action.run);
    }
    if (feature.setUp) feature.setUp();
  }
  registry.registerSingleton<DeveloperActions>(developerActions);
}

void setupDatabases() {
  auto& registry = ServiceRegistry::instance();
  registry.registerLazySingleton<AppAvailabilityDatabase>([] {
    return std::make_shared<AppAvailabilityDatabase>(getIt<PreferenceStore>());
  });
  registry.registerLazySingleton<UserAvatarDatabase>([] {
    return std::make_shared<UserAvatarDatabase>(
        getIt<PreferenceStore>(), getIt<TimeProvider>(),
        [] {
          const std::optional<Credentials>& session = getIt<CredentialsDatabase>()->credentials();
          return session ? session->avatar() : std::nullopt;
        },
        [](const QString& name) {
          return AvatarUrlGenerator().smallSizeUrl(name).value_or(QUrl()).toString();
        });
  });
  registry.registerLazySingleton<AppUiPreferencesProvider>([] {
    return std::make_shared<AppUiPreferencesProvider>(
        getIt<PreferenceStore>(), [] { CrashlyticsManager().setLanguageCodeKey(); });
  });
  registry.registerLazySingleton<AppLocale>([] {
    return std::make_shared<AppLocale>(getIt<AppUiPreferencesProvider>(), getIt<DeviceLocale>());
  });
  registry.registerLazySingleton<PlatformWrapper>([] { return std::make_shared<PlatformWrapper>(); });
  registry.registerLazySingleton<AmplitudeManager>([] {
    return std::make_shared<AmplitudeManager>(AmplitudeManager::kTrackingPreferenceKey);
  });
}
