#pragma once

#include <QCoro/QCoroTask>
#include <memory>

class AppRatingDatabase;
class AppStoreRatingManager;
class OpenedNotificationsDatabase;

// The quick review for users who keep opening the app from notifications: asked at a start
// whose count of launches from a notification is a multiple of 4 (the store's own limits
// apply), never for a user who may not be asked.
class HappyTimesPromptRatingManager {
 public:
  HappyTimesPromptRatingManager(std::shared_ptr<AppRatingDatabase> eligibility,
                                std::shared_ptr<OpenedNotificationsDatabase> openedNotifications,
                                std::shared_ptr<AppStoreRatingManager> rating);

  QCoro::Task<> showPromptRatingIfNeeded();

 private:
  std::shared_ptr<AppRatingDatabase> m_eligibility;
  std::shared_ptr<OpenedNotificationsDatabase> m_openedNotifications;
  std::shared_ptr<AppStoreRatingManager> m_rating;
};
