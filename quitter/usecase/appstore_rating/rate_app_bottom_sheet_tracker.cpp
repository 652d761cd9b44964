/*
 * Turns each outcome of the rating sheet into one analytics event without parameters, logged
 * through a fresh AnalyticsManager; the class has no state, so a caller can keep a const instance
 * across awaits.
 */
#include "quitter/usecase/appstore_rating/rate_app_bottom_sheet_tracker.h"

#include "quitter/analytics/analytics_manager.h"

void RateAppBottomSheetTracker::trackShown() const {
  AnalyticsManager().logEvent("rate_dialog_shown");
}

void RateAppBottomSheetTracker::trackRateClicked() const {
  AnalyticsManager().logEvent("rate_dialog_rate_clicked");
}

void RateAppBottomSheetTracker::trackLaterClicked() const {
  AnalyticsManager().logEvent("rate_dialog_later_clicked");
}

void RateAppBottomSheetTracker::trackDontAskAgainClicked() const {
  AnalyticsManager().logEvent("rate_dialog_dont_ask_again_clicked");
}

void RateAppBottomSheetTracker::trackDismissed() const {
  AnalyticsManager().logEvent("rate_dialog_dismissed");
}
