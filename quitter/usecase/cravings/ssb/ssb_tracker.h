#pragma once

// The call-back form's outcomes; both also go to the product analytics.
class SsbTracker {
 public:
  void trackSsbFormSuccessfullySubmitted() const;
  void trackSsbPhoneSavedToContacts() const;
};
