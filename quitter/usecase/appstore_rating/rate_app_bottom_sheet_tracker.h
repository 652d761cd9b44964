#pragma once

// The rating sheet's analytics: shown, each choice, and closed without one.
class RateAppBottomSheetTracker {
 public:
  void trackShown() const;
  void trackRateClicked() const;
  void trackLaterClicked() const;
  void trackDontAskAgainClicked() const;
  void trackDismissed() const;
};
