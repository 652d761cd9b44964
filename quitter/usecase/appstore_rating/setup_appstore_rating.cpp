/*
 * Wires the rating services into the registry, where they are built from other registered services
 * on request. The eligibility and the conditions are lazy singletons because they hold state in
 * memory, while the manager is a factory product that shares them.
 */
#include "quitter/usecase/appstore_rating/setup_appstore_rating.h"

#include "common/infrastructure/platform/platform_wrapper.h"
#include "platform/in_app_review.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/usecase/appstore_rating/app_store.h"
#include "quitter/usecase/appstore_rating/rating_condition_tracker.h"
#include "quitter/usecase/appstore_rating/stored_app_rating_database.h"
#include "quitter/usecase/appstore_rating/tracked_app_store_rating_manager.h"

void setupAppstoreRating() {
  ServiceRegistry& registry = ServiceRegistry::instance();
  registry.registerLazySingleton<StoredAppRatingDatabase>(
      [] { return std::make_shared<StoredAppRatingDatabase>(getIt<PreferenceStore>()); });
  // Whoever asks for the interface gets the same object as whoever asks for the concrete class, so
  // both see one eligibility flag.
  registry.registerAlias<AppRatingDatabase, StoredAppRatingDatabase>();
  // The store listing is worked out when the tracker is first built and stays the same for that
  // tracker's lifetime.
  registry.registerLazySingleton<RatingConditionTracker>([] {
    return std::make_shared<RatingConditionTracker>(
        getIt<PreferenceStore>(), getIt<TimeProvider>(), getIt<InAppReview>(),
        AppStore(getIt<PlatformWrapper>()).listing());
  });
  registry.registerFactory<AppStoreRatingManager>([] {
    return std::make_shared<TrackedAppStoreRatingManager>(
        getIt<AppRatingDatabase>(), getIt<RatingConditionTracker>(), getIt<InAppReview>(),
        getIt<PlatformWrapper>());
  });
}
