#include "quitter/usecase/appstore_rating/appstore_rating_registration.h"

#include "platform/detached_task.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "quitter/notifications/opened_notifications_database.h"
#include "quitter/usecase/appstore_rating/happy_times_prompt_rating_manager.h"
#include "quitter/usecase/appstore_rating/rate_app_bottom_sheet.h"
#include "quitter/usecase/appstore_rating/rating_condition_tracker.h"
#include "quitter/usecase/appstore_rating/setup_appstore_rating.h"
#include "quitter/usecase/appstore_rating/stored_app_rating_database.h"

using namespace std::chrono_literals;

FeatureRegistration appstoreRatingRegistration() {
  FeatureRegistration registration;
  registration.feature = QStringLiteral("appstore_rating");
  registration.setUp = setupAppstoreRating;
  registration.startUpLoads = {
      {"AppRatingDatabase", [] { return getIt<StoredAppRatingDatabase>()->load(); }}};
  registration.deferredChores = {{3s, "rating prompt", [] {
                                    return HappyTimesPromptRatingManager(
                                               getIt<AppRatingDatabase>(),
                                               std::make_shared<OpenedNotificationsDatabase>(
                                                   getIt<PreferenceStore>(),
                                                   OpenedNotificationsDatabase::kKey),
                                               getIt<AppStoreRatingManager>())
                                        .showPromptRatingIfNeeded();
                                  }}};
  registration.galleryDialogs = {{"RateAppBottomSheet", [](QWidget* over) {
                                    runDetached(RateAppBottomSheet::show(
                                                    over, getIt<RatingConditionTracker>()),
                                                "The rating sheet failed");
                                  }}};
  return registration;
}
