#include "quitter/usecase/home/setup_home.h"

#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "quitter/usecase/home/home_assets.h"
#include "quitter/usecase/home/home_overall_progress_factory.h"
#include "quitter/usecase/home/home_screen_order_database.h"

void setupHome() {
  initHomeAssets();
  ServiceRegistry::instance().registerLazySingleton<HomeScreenOrderDatabase>(
      [] { return std::make_shared<HomeScreenOrderDatabase>(getIt<PreferenceStore>()); });
  ServiceRegistry::instance().registerSingleton<OverallProgressWidgetFactory>(
      std::make_shared<HomeOverallProgressFactory>());
}
