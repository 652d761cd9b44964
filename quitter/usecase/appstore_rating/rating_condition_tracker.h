#pragma once

#include <QStringList>

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QUrl>
#include <memory>

class InAppReview;
class PreferenceStore;
class TimeProvider;

// What happened to the rating prompt, as its conditions hear it.
enum class RatingEvent { dialogOpen, rateButtonPressed, laterButtonPressed, noButtonPressed, requestReview };

// The conditions of the automatic rating prompt, kept under the prefix "rate-my-app": a date 7
// days after the first set-up, 10 launches, and not ended for good. Waiting (the later choice,
// a dismissed sheet, a native review request) moves the date 7 days from now and takes 10
// launches off; rating or refusing ends the prompt. One instance serves the process and is set
// up once, which counts this launch.
class RatingConditionTracker {
 public:
  static constexpr const char* kMinimumDateKey = "rate-my-appminimumDate";
  static constexpr const char* kLaunchesKey = "rate-my-applaunches";
  static constexpr const char* kDoNotOpenAgainKey = "rate-my-appdoNotOpenAgain";
  static constexpr int kMinimumDays = 7;
  static constexpr int kReminderDays = 7;
  static constexpr int kMinimumLaunches = 10;
  static constexpr int kReminderLaunches = 10;

  // `listing`: the app's page in the platform's store, which the store launcher opens.
  RatingConditionTracker(std::shared_ptr<PreferenceStore> store,
                         std::shared_ptr<TimeProvider> clock, std::shared_ptr<InAppReview> review,
                         QUrl listing);

  // Reads the stored conditions and counts the launch, once per process.
  QCoro::Task<> setUpIfNeeded();
  // Every condition holds.
  bool shouldOpenDialog() const;
  QCoro::Task<> callEvent(RatingEvent event);
  // The store launcher: the app's page in the store. False when nothing could open it.
  QCoro::Task<bool> launchStore();

  // Each condition in its text form (developer tools).
  QStringList conditionTexts() const;
  // The conditions start again as on a first set-up, this launch not counted (developer tools).
  QCoro::Task<> reset();

 private:
  QCoro::Task<> remindLater();

  std::shared_ptr<PreferenceStore> m_store;
  std::shared_ptr<TimeProvider> m_clock;
  std::shared_ptr<InAppReview> m_review;
  QUrl m_listing;
  bool m_setUp = false;
  QDateTime m_minimumDate;
  qint64 m_launches = 0;
  bool m_doNotOpenAgain = false;
};
