#pragma once

#include <memory>

#include "quitter/usecase/appstore_rating/api/app_store_rating_manager.h"

class AppRatingDatabase;
class AppStore;
class InAppReview;
class PlatformWrapper;
class RatingConditionTracker;

// The rating prompt over the prompt's conditions and the platform's store review: the native
// review dialog where the platform offers one (not on Android), else the app's sheet. Each
// request keeps the manager alive until it ends (callers let go of it at once).
class TrackedAppStoreRatingManager
    : public AppStoreRatingManager,
      public std::enable_shared_from_this<TrackedAppStoreRatingManager> {
 public:
  TrackedAppStoreRatingManager(std::shared_ptr<AppRatingDatabase> eligibility,
                               std::shared_ptr<RatingConditionTracker> tracker,
                               std::shared_ptr<InAppReview> review,
                               std::shared_ptr<PlatformWrapper> platform);

  QCoro::Task<> showDialogIfNeeded(QWidget* context) override;
  QCoro::Task<> showRateDialog(QWidget* context) override;
  QCoro::Task<> launchQuickReview() override;
  QCoro::Task<bool> openStoreListing() override;
  QString label(const AppLocalizations& texts) const override;

 private:
  std::shared_ptr<AppRatingDatabase> m_eligibility;
  std::shared_ptr<RatingConditionTracker> m_tracker;
  std::shared_ptr<InAppReview> m_review;
  std::shared_ptr<PlatformWrapper> m_platform;
};
