/*
 * Decides when the automatic rating prompt is due and stores what that depends on. setUpIfNeeded()
 * loads the date, launch count and end flag into members; shouldOpenDialog() then reads only those
 * members and the clock, while callEvent() and reset() change the members first and write them to
 * the store after. Set-up has to come before callEvent(), because remindLater() subtracts from the
 * count in memory and saves the result.
 */
#include "quitter/usecase/appstore_rating/rating_condition_tracker.h"

#include "platform/in_app_review.h"
#include "platform/preference_store.h"
#include "platform/time_provider.h"

RatingConditionTracker::RatingConditionTracker(std::shared_ptr<PreferenceStore> store,
                                               std::shared_ptr<TimeProvider> clock,
                                               std::shared_ptr<InAppReview> review, QUrl listing)
    : m_store(std::move(store)),
      m_clock(std::move(clock)),
      m_review(std::move(review)),
      m_listing(std::move(listing)) {}

QCoro::Task<> RatingConditionTracker::setUpIfNeeded() {
  if (m_setUp) co_return;
  // Taken before the first wait, so that a second caller meanwhile counts no second launch.
  m_setUp = true;
  // The reads don't wait, so all three members are filled before the first co_await; a second
  // caller that returns early already sees them complete.
  const std::optional<qint64> storedDate = m_store->getInt(kMinimumDateKey);
  m_minimumDate = storedDate ? QDateTime::fromMSecsSinceEpoch(*storedDate, Qt::UTC)
                             : m_clock->now().addDays(kMinimumDays);
  m_launches = m_store->getInt(kLaunchesKey).value_or(0) + 1;
  m_doNotOpenAgain = m_store->getBool(kDoNotOpenAgainKey).value_or(false);
  // Written only when no date was stored, so later starts don't push the date further away.
  if (!storedDate) co_await m_store->setInt(kMinimumDateKey, m_minimumDate.toMSecsSinceEpoch());
  co_await m_store->setInt(kLaunchesKey, m_launches);
}

bool RatingConditionTracker::shouldOpenDialog() const {
  // The date must be strictly past: at exactly seven days the answer is still no.
  return m_setUp && m_clock->now() > m_minimumDate && m_launches >= kMinimumLaunches &&
         !m_doNotOpenAgain;
}

QCoro::Task<> RatingConditionTracker::callEvent(RatingEvent event) {
  switch (event) {
    case RatingEvent::laterButtonPressed:
    case RatingEvent::requestReview:
      co_await remindLater();
      break;
    case RatingEvent::rateButtonPressed:
    case RatingEvent::noButtonPressed:
      // Set before the write, so shouldOpenDialog() refuses while the store is still busy.
      m_doNotOpenAgain = true;
      co_await m_store->setBool(kDoNotOpenAgainKey, true);
      break;
    case RatingEvent::dialogOpen:
      break;
  }
}

QCoro::Task<> RatingConditionTracker::remindLater() {
  m_minimumDate = m_clock->now().addDays(kReminderDays);
  // May go below zero: a postponement at 1 launch leaves -9, and 19 more starts are then needed to
  // reach 10.
  m_launches -= kReminderLaunches;
  co_await m_store->setInt(kMinimumDateKey, m_minimumDate.toMSecsSinceEpoch());
  co_await m_store->setInt(kLaunchesKey, m_launches);
}

QCoro::Task<bool> RatingConditionTracker::launchStore() {
  co_return co_await m_review->openStoreListing(m_listing);
}

QStringList RatingConditionTracker::conditionTexts() const {
  return {QStringLiteral("MinimumDaysCondition(minDays: %1, remindDays: %2, minimumDate: %3)")
              .arg(kMinimumDays)
              .arg(kReminderDays)
              .arg(m_minimumDate.toString(Qt::ISODate)),
          QStringLiteral("MinimumAppLaunchesCondition(minLaunches: %1, remindLaunches: %2, "
                         "launches: %3)")
              .arg(kMinimumLaunches)
              .arg(kReminderLaunches)
              .arg(m_launches),
          QStringLiteral("DoNotOpenAgainCondition(doNotOpenAgain: %1)")
              .arg(m_doNotOpenAgain ? "true" : "false")};
}

QCoro::Task<> RatingConditionTracker::reset() {
  // Keeps a later setUpIfNeeded() in this process from adding a launch to the fresh zero.
  m_setUp = true;
  m_minimumDate = m_clock->now().addDays(kMinimumDays);
  m_launches = 0;
  m_doNotOpenAgain = false;
  co_await m_store->setInt(kMinimumDateKey, m_minimumDate.toMSecsSinceEpoch());
  co_await m_store->setInt(kLaunchesKey, m_launches);
  co_await m_store->setBool(kDoNotOpenAgainKey, false);
}
