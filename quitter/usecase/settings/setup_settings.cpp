#include "quitter/usecase/settings/setup_settings.h"

#include "common/infrastructure/http/session_provider.h"
#include "common/infrastructure/http/velmora_api_client.h"
#include "common/infrastructure/sessions/api/load_active_sessions_api_call.h"
#include "common/infrastructure/sessions/api/logout_all_sessions_except_current_one_api_call.h"
#include "common/infrastructure/sessions/api/logout_session_by_id_api_call.h"
#include "common/infrastructure/sessions/usecase/load_active_sessions_use_case.h"
#include "common/infrastructure/sessions/usecase/logout_all_sessions_except_current_one_use_case.h"
#include "common/infrastructure/sessions/usecase/logout_session_by_id_use_case.h"
#include "platform/device_locale.h"
#include "platform/service_registry.h"
#include "quitter/usecase/location/api/location_info_repository.h"
#include "quitter/usecase/settings/account/change_password_api_call.h"
#include "quitter/usecase/settings/account/change_password_use_case.h"
#include "quitter/usecase/settings/account/save_name_api_call.h"
#include "quitter/usecase/settings/account/save_name_use_case.h"
#include "quitter/usecase/settings/companions/widget_picker_tracker.h"
#include "quitter/usecase/settings/links/amazon_books_url_builder.h"

void setupSettings() {
  ServiceRegistry& registry = ServiceRegistry::instance();
  registry.registerFactory<WidgetPickerTracker>([] { return std::make_shared<WidgetPickerTracker>(); });
  registry.registerFactory<LoadActiveSessionsApiCall>(
      [] { return std::make_shared<LoadActiveSessionsApiCall>(getIt<VelmoraApiClient>()); });
  registry.registerFactory<LoadActiveSessionsUseCase>([] {
    return std::make_shared<LoadActiveSessionsUseCase>(getIt<LoadActiveSessionsApiCall>());
  });
  registry.registerFactory<LogoutSessionByIdApiCall>(
      [] { return std::make_shared<LogoutSessionByIdApiCall>(getIt<VelmoraApiClient>()); });
  registry.registerFactory<LogoutSessionByIdUseCase>(
      [] { return std::make_shared<LogoutSessionByIdUseCase>(getIt<LogoutSessionByIdApiCall>()); });
  registry.registerFactory<LogoutAllSessionsExceptCurrentOneApiCall>([] {
    return std::make_shared<LogoutAllSessionsExceptCurrentOneApiCall>(getIt<VelmoraApiClient>());
  });
  registry.registerFactory<LogoutAllSessionsExceptCurrentOneUseCase>([] {
    return std::make_shared<LogoutAllSessionsExceptCurrentOneUseCase>(
        getIt<LogoutAllSessionsExceptCurrentOneApiCall>());
  });
  registry.registerFactory<ChangePasswordApiCall>(
      [] { return std::make_shared<ChangePasswordApiCall>(getIt<VelmoraApiClient>()); });
  registry.registerFactory<ChangePasswordUseCase>([] {
    return std::make_shared<ChangePasswordUseCase>(getIt<ChangePasswordApiCall>(),
                                                   getIt<SessionProvider>());
  });
  registry.registerFactory<SaveNameApiCall>(
      [] { return std::make_shared<SaveNameApiCall>(getIt<VelmoraApiClient>()); });
  registry.registerFactory<SaveNameUseCase>(
      [] { return std::make_shared<SaveNameUseCase>(getIt<SaveNameApiCall>()); });
  registry.registerFactory<AmazonBooksUrlBuilder>([] {
    return std::make_shared<AmazonBooksUrlBuilder>(getIt<LocationInfoRepository>(),
                                                   getIt<DeviceLocale>());
  });
}
