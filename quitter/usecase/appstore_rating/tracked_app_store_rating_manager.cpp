/*
 * Chooses between the platform's review dialog and the app's own sheet, and tells the condition
 * tracker what happened. showDialogIfNeeded() asks the eligibility and the conditions first and
 * then hands over to showRateDialog(), which checks neither. The coroutines hold a shared pointer
 * to the manager, so it must be owned by a shared_ptr when they are called.
 */
#include "quitter/usecase/appstore_rating/tracked_app_store_rating_manager.h"

#include <QJsonObject>
#include <QPointer>

#include "common/generated/app_localizations.h"
#include "common/infrastructure/platform/platform_wrapper.h"
#include "platform/in_app_review.h"
#include "quitter/analytics/analytics_manager.h"
#include "quitter/usecase/appstore_rating/api/app_rating_database.h"
#include "quitter/usecase/appstore_rating/app_store.h"
#include "quitter/usecase/appstore_rating/rate_app_bottom_sheet.h"
#include "quitter/usecase/appstore_rating/rating_condition_tracker.h"

TrackedAppStoreRatingManager::TrackedAppStoreRatingManager(
    std::shared_ptr<AppRatingDatabase> eligibility, std::shared_ptr<RatingConditionTracker> tracker,
    std::shared_ptr<InAppReview> review, std::shared_ptr<PlatformWrapper> platform)
    : m_eligibility(std::move(eligibility)),
      m_tracker(std::move(tracker)),
      m_review(std::move(review)),
      m_platform(std::move(platform)) {}

QCoro::Task<> TrackedAppStoreRatingManager::showDialogIfNeeded(QWidget* context) {
  const auto keepAlive = shared_from_this();
  // Checked before the set-up, so for an ineligible user this call counts no launch.
  if (!m_eligibility->isUserEligibleToRateTheApp()) co_return;
  const QPointer<QWidget> over(context);
  co_await m_tracker->setUpIfNeeded();
  // The widget may have been deleted during the set-up, hence the second look at it.
  if (!m_tracker->shouldOpenDialog() || !over) co_return;
  co_await showRateDialog(over);
}

QCoro::Task<> TrackedAppStoreRatingManager::showRateDialog(QWidget* context) {
  const auto keepAlive = shared_from_this();
  const QPointer<QWidget> over(context);
  // callEvent() below needs the loaded count: on a tracker not set up, postponing would store 0 -
  // 10 = -10 over the real number of launches.
  co_await m_tracker->setUpIfNeeded();
  // Awaited as a statement of its own: g++ 12 resumed a freed frame after an await inside a
  // condition.
  bool nativeReview = false;
  if (!m_platform->isAndroid()) nativeReview = co_await m_review->isAvailable();
  if (nativeReview) {
    // Postpones the prompt before the review is requested, so the new date and count are stored
    // whatever the request then does.
    co_await m_tracker->callEvent(RatingEvent::requestReview);
    AnalyticsManager().logEventWithParameters("rating_prompt_requested",
                                              QJsonObject{{"reason", "rate dialog flow"}});
    co_await m_review->requestReview();
    co_return;
  }
  if (!over) co_return;
  co_await RateAppBottomSheet::show(over, m_tracker);
}

QCoro::Task<> TrackedAppStoreRatingManager::launchQuickReview() {
  const auto keepAlive = shared_from_this();
  const bool available = co_await m_review->isAvailable();
  // Returns before the tracker is touched: without a review dialog no launch is counted and the
  // prompt stays as it was.
  if (!available) co_return;
  co_await m_review->requestReview();
  co_await m_tracker->setUpIfNeeded();
  // Recorded as a refusal because that event ends the automatic prompt without logging a choice or
  // opening the store.
  co_await m_tracker->callEvent(RatingEvent::noButtonPressed);
}

QCoro::Task<bool> TrackedAppStoreRatingManager::openStoreListing() {
  const auto keepAlive = shared_from_this();
  const bool opened = co_await m_tracker->launchStore();
  co_await m_tracker->setUpIfNeeded();
  // Runs even when nothing opened the page; the caller learns of that only through the returned
  // value.
  co_await m_tracker->callEvent(RatingEvent::noButtonPressed);
  co_return opened;
}

QString TrackedAppStoreRatingManager::label(const AppLocalizations& texts) const {
  try {
    // type() throws on a desktop platform such as macOS, and the empty handler lets that case
    // reach the App Store label below.
    if (AppStore(m_platform).type() == AppStoreType::googlePlay) {
      return texts.rate_app_on_google_play();
    }
  } catch (const NotMobileOSException&) {
    // The desktop's Apple look has the App Store too.
  }
  return texts.rate_app_on_app_store();
}
