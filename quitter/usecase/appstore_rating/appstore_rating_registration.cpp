/*
 * Describes the rating feature to the app as data: a set-up function, a start-up load, a delayed
 * chore, a gallery dialog and two developer actions. Building the description starts nothing; the
 * services are resolved when a callback runs, so setUp has to have registered them by then. The
 * developer actions are coroutines that work on the shared condition tracker and report on the
 * calling screen.
 */
#include "quitter/usecase/appstore_rating/appstore_rating_registration.h"

#include <QPointer>

#include "common/widget/app_snackbar.h"
#include "common/widget/dialogs/alert_dialog.h"
#include "common/widget/modal_route_page.h"
#include "platform/detached_task.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "quitter/infrastructure/developer_action_names.h"
#include "quitter/notifications/opened_notifications_database.h"
#include "quitter/usecase/appstore_rating/happy_times_prompt_rating_manager.h"
#include "quitter/usecase/appstore_rating/rate_app_bottom_sheet.h"
#include "quitter/usecase/appstore_rating/rating_condition_tracker.h"
#include "quitter/usecase/appstore_rating/setup_appstore_rating.h"
#include "quitter/usecase/appstore_rating/stored_app_rating_database.h"

using namespace std::chrono_literals;

namespace {

// The developer tools' look at the automatic prompt: the verdict, the eligibility and each
// condition, in a dialog that a tap beside it closes.
QCoro::Task<> showRatingConditions(QPointer<QWidget> context) {
  // Holding the tracker by shared_ptr keeps it alive across the awaits below.
  const std::shared_ptr<RatingConditionTracker> tracker = getIt<RatingConditionTracker>();
  co_await tracker->setUpIfNeeded();
  // The screen may have closed during the set-up; without it there is nothing to show the dialog
  // over.
  if (!context) co_return;
  // The two arg calls bind tighter than the plus, so the condition texts are appended after the
  // substitution and a percent sign in them is left alone.
  const QString text =
      QStringLiteral("shouldOpenDialog : %1\nisUserEligibleToRateTheApp : %2\n\n")
          .arg(tracker->shouldOpenDialog() ? "true" : "false")
          .arg(getIt<AppRatingDatabase>()->isUserEligibleToRateTheApp() ? "true" : "false") +
      tracker->conditionTexts().join(QStringLiteral("\n\n"));
  // The empty last argument gives the dialog no buttons, so closing it is left to the page around
  // it.
  auto* dialog = new AlertDialog(QStringLiteral("Rating conditions"), AlertDialog::contentText(text), {});
  dialog->setObjectName("rating_conditions_dialog");
  co_await ModalRoutePage::show(context,
                                new ModalRoutePage(dialog, ModalRoutePage::Placement::centre, true));
}

QCoro::Task<> resetRatingConditions(QPointer<QWidget> context) {
  const std::shared_ptr<RatingConditionTracker> tracker = getIt<RatingConditionTracker>();
  co_await tracker->setUpIfNeeded();
  // The reset does not depend on the screen: if that closes early, the conditions are still reset
  // and just the message is dropped.
  co_await tracker->reset();
  if (context) AppSnackBar(context).show(QStringLiteral("Rating conditions reset"));
}

}  // namespace

FeatureRegistration appstoreRatingRegistration() {
  FeatureRegistration registration;
  registration.feature = QStringLiteral("appstore_rating");
  registration.setUp = setupAppstoreRating;
  // The concrete database is resolved here because load() is not part of the AppRatingDatabase
  // interface.
  registration.startUpLoads = {
      {"AppRatingDatabase", [] { return getIt<StoredAppRatingDatabase>()->load(); }}};
  // The manager is a temporary that dies when this lambda returns. That works because a QCoro task
  // starts running at once and showPromptRatingIfNeeded awaits nothing, so its body has ended by
  // then. If a co_await is added there, the manager must be kept alive for the length of the task.
  registration.deferredChores = {{3s, "rating prompt", [] {
                                    return HappyTimesPromptRatingManager(
                                               getIt<AppRatingDatabase>(),
                                               std::make_shared<OpenedNotificationsDatabase>(
                                                   getIt<PreferenceStore>(),
                                                   OpenedNotificationsDatabase::kKey),
                                               getIt<AppStoreRatingManager>())
                                        .showPromptRatingIfNeeded();
                                  }}};
  // The dialog callbacks are plain functions that cannot await, so the coroutine is handed to
  // runDetached along with a text for its failure.
  registration.galleryDialogs = {{DeveloperActionNames::kRateAppBottomSheet, [](QWidget* over) {
                                    runDetached(RateAppBottomSheet::show(
                                                    over, getIt<RatingConditionTracker>()),
                                                "The rating sheet failed");
                                  }}};
  registration.developerActions = {
      {DeveloperActionNames::kShowRatingConditions,
       [](QWidget* context) {
         // The raw pointer becomes a QPointer in the call itself, before the coroutine can first
         // suspend.
         runDetached(showRatingConditions(context), "The rating conditions failed");
       }},
      {DeveloperActionNames::kResetRatingConditions, [](QWidget* context) {
         runDetached(resetRatingConditions(context), "Resetting the rating conditions failed");
       }}};
  return registration;
}
