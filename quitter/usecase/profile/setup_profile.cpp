/*
 * Wires the profile services into the service registry. setupProfile() registers ready-made shared
 * instances for the small avatar addresses and the widget factories, then passes the registry to
 * two helpers that register factories for the API call and the use cases. Those lambdas fetch
 * their dependencies through getIt when they run, so the dependencies need not be registered
 * before setupProfile() is called.
 */
#include "quitter/usecase/profile/setup_profile.h"

#include "common/infrastructure/http/velmora_api_client.h"
#include "common/widget/small_avatar_url_source.h"
#include "platform/scheduler.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/infrastructure/user_avatar_database.h"
#include "quitter/usecase/community/api/public_user_profile_use_case.h"
#include "quitter/usecase/community/api/public_users_profile_cache.h"
#include "quitter/usecase/credentials/api/credentials_database.h"
#include "quitter/usecase/credentials/api/update_user_use_case.h"
#include "quitter/usecase/profile/api/avatar_url_generator.h"
#include "quitter/usecase/profile/data/delete_avatar_api_call.h"
#include "quitter/usecase/profile/data/delete_avatar_use_case.h"
#include "quitter/usecase/profile/data/private_user_profile_api_call.h"
#include "quitter/usecase/profile/data/save_avatar_use_case.h"
#include "quitter/usecase/profile/data/save_private_profile_api_call.h"
#include "quitter/usecase/profile/data/save_private_profile_use_case.h"
#include "quitter/usecase/profile/data/upload_avatar_api_call.h"
#include "quitter/usecase/profile/profile_widgets_factory.h"

namespace {

// The small pictures of the common widgets (stacked avatars).
class SmallAvatarUrls : public SmallAvatarUrlSource {
 public:
  // The interface returns a plain QUrl, so a file name for which the generator gives no address
  // becomes an empty QUrl.
  QUrl smallSizeUrl(const QString& fileName) const override {
    return AvatarUrlGenerator().smallSizeUrl(fileName).value_or(QUrl());
  }
};

void registerOwnProfile(ServiceRegistry& registry) {
  registry.registerFactory<PrivateUserProfileApiCall>(
      [] { return std::make_shared<PrivateUserProfileApiCall>(getIt<VelmoraApiClient>()); });
  registry.registerFactory<SavePrivateProfileUseCase>([] {
    // The save call is built together with the use case that holds it and is not registered under
    // its own type.
    return std::make_shared<SavePrivateProfileUseCase>(
        std::make_shared<SavePrivateProfileApiCall>(getIt<VelmoraApiClient>()),
        getIt<CredentialsDatabase>(), getIt<PublicUsersProfileCache>(), getIt<TimeProvider>());
  });
}

void registerAvatar(ServiceRegistry& registry) {
  registry.registerFactory<SaveAvatarUseCase>([] {
    // The braces fill Services by position, so this order must match its declaration.
    // Scheduler::current() is read when the factory runs, not during setup, so the use case gets
    // the scheduler that is current where it is requested.
    return std::make_shared<SaveAvatarUseCase>(SaveAvatarUseCase::Services{
        getIt<CredentialsDatabase>(), getIt<UserAvatarDatabase>(),
        std::make_shared<UploadAvatarApiCall>(getIt<VelmoraApiClient>()), getIt<UpdateUserUseCase>(),
        getIt<PublicUserProfileUseCase>(), getIt<TimeProvider>(), Scheduler::current()});
  });
  registry.registerFactory<DeleteAvatarUseCase>([] {
    return std::make_shared<DeleteAvatarUseCase>(DeleteAvatarUseCase::Services{
        getIt<CredentialsDatabase>(), getIt<UserAvatarDatabase>(),
        std::make_shared<DeleteAvatarApiCall>(getIt<VelmoraApiClient>()), getIt<TimeProvider>(),
        Scheduler::current()});
  });
}

}  // namespace

void setupProfile() {
  ServiceRegistry& registry = ServiceRegistry::instance();
  registry.registerSingleton<SmallAvatarUrlSource>(std::make_shared<SmallAvatarUrls>());
  // One object serves both interfaces, and the two registrations share its ownership.
  const auto widgets = std::make_shared<ProfileWidgetsFactory>();
  registry.registerSingleton<AvatarAppBarWidgetFactory>(widgets);
  registry.registerSingleton<ExternalSectionsAppbarBottomFactory>(widgets);
  registerOwnProfile(registry);
  registerAvatar(registry);
}
