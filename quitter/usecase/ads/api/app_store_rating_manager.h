#pragma once

#include <QCoro/QCoroTask>

// The store-rating dialog, shown when its conditions hold, and the store's own quick review. A
// stand-in that completes at once until the rating prompt is built.
class AppStoreRatingManager {
 public:
  virtual ~AppStoreRatingManager() = default;
  virtual QCoro::Task<> showDialogIfNeeded();
  virtual QCoro::Task<> launchQuickReview();
};
