#include "quitter/usecase/ads/api/app_store_rating_manager.h"

QCoro::Task<> AppStoreRatingManager::showDialogIfNeeded() { co_return; }

QCoro::Task<> AppStoreRatingManager::launchQuickReview() { co_return; }
