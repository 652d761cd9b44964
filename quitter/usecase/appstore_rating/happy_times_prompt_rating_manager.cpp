/*
 * Turns the stored count of launches from a notification into a request for the store's quick
 * review. Eligibility is checked first, then the count; a request is followed by an analytics
 * event.
 */
#include "quitter/usecase/appstore_rating/happy_times_prompt_rating_manager.h"

#include <QJsonObject>

#include "platform/detached_task.h"
#include "quitter/analytics/analytics_manager.h"
#include "quitter/notifications/opened_notifications_database.h"
#include "quitter/usecase/appstore_rating/api/app_rating_database.h"
#include "quitter/usecase/appstore_rating/api/app_store_rating_manager.h"

HappyTimesPromptRatingManager::HappyTimesPromptRatingManager(
    std::shared_ptr<AppRatingDatabase> eligibility,
    std::shared_ptr<OpenedNotificationsDatabase> openedNotifications,
    std::shared_ptr<AppStoreRatingManager> rating)
    : m_eligibility(std::move(eligibility)),
      m_openedNotifications(std::move(openedNotifications)),
      m_rating(std::move(rating)) {}

QCoro::Task<> HappyTimesPromptRatingManager::showPromptRatingIfNeeded() {
  if (!m_eligibility->isUserEligibleToRateTheApp()) co_return;
  const qint64 opened = m_openedNotifications->getNotificationsOpened();
  // Zero needs its own test because 0 % 4 is 0 as well. A count of 8 goes on, while 10 leaves a
  // remainder of 2 and stops.
  if (opened <= 0 || opened % 4 != 0) co_return;
  // The review is not awaited, so the event below records that it was requested, not that it
  // succeeded or was shown.
  runDetached(m_rating->launchQuickReview(), "The quick review");
  AnalyticsManager().logEventWithParameters(
      "rating_prompt_requested",
      QJsonObject{{"reason", "likes notifications"}, {"opened_notifications", opened}});
}
