/*
 * Wires the feature's services together in the service registry. The factories fetch their
 * dependencies only when they run, so PlatformWrapper and TimeProvider must be registered before a
 * service that needs them is first requested, not before this call.
 */
#include "quitter/usecase/heart_recovery/setup_heart_recovery.h"

#include "common/infrastructure/platform/platform_wrapper.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/usecase/heart_recovery/api/heart_recovery_card_factory.h"
#include "quitter/usecase/heart_recovery/heart_recovery_assets.h"
#include "quitter/usecase/heart_recovery/data/get_resting_heart_rate_use_case.h"
#include "quitter/usecase/heart_recovery/data/rhr_repository.h"
#include "quitter/usecase/heart_recovery/data/sync_health_samples_use_case.h"
#include "quitter/usecase/heart_recovery/ui/heart_recovery_health_card.h"

void setupHeartRecovery() {
  initHeartRecoveryAssets();
  ServiceRegistry& registry = ServiceRegistry::instance();
  registry.registerLazySingleton<SyncHealthSamplesUseCase>(
      [] { return std::make_shared<SyncHealthSamplesUseCase>(); });
  registry.registerFactory<RhrDataSourceMapper>(
      [] { return std::make_shared<RhrDataSourceMapper>(); });
  // The platform is examined each time a repository is built, and the mapper is copied into it.
  registry.registerFactory<RhrRepository>([] {
    return std::make_shared<RhrRepository>(rhrDataSourceFor(*getIt<PlatformWrapper>()),
                                           *getIt<RhrDataSourceMapper>());
  });
  registry.registerFactory<GetRestingHeartRateUseCase>([] {
    return std::make_shared<GetRestingHeartRateUseCase>(getIt<RhrRepository>(),
                                                        getIt<TimeProvider>());
  });
  // The card factory holds a function that checks for a data source at each call. It returns null
  // on a platform without a health store, so callers must handle a missing card.
  registry.registerFactory<HeartRecoveryCardFactory>([] {
    return std::make_shared<HeartRecoveryCardFactory>([](const Quitter& quitter) -> QWidget* {
      if (!getIt<RhrRepository>()->hasDataSource()) return nullptr;
      return new HeartRecoveryHealthCard(quitter);
    });
  });
}
