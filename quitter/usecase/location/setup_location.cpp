#include "quitter/usecase/location/setup_location.h"

#include "common/infrastructure/http/velmora_api_client.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "quitter/usecase/location/api/get_location_info_use_case.h"
#include "quitter/usecase/location/get_location_info_api_call.h"
#include "quitter/usecase/location/stored_location_info_repository.h"

void setupLocation() {
  auto& registry = ServiceRegistry::instance();
  // The gallery registers a fixed location first: it has no back end to ask.
  if (!registry.isRegistered<LocationInfoRepository>()) {
    registry.registerLazySingleton<LocationInfoRepository>([] {
      return std::make_shared<StoredLocationInfoRepository>(
          getIt<PreferenceStore>(),
          std::make_shared<GetLocationInfoApiCall>(getIt<VelmoraApiClient>()));
    });
  }
  registry.registerFactory<GetLocationInfoUseCase>(
      [] { return std::make_shared<GetLocationInfoUseCase>(getIt<LocationInfoRepository>()); });
}
