/*
 * Logs each outcome as an analytics event under a fixed name, using a manager created for that
 * call.
 */
#include "quitter/usecase/cravings/ssb/ssb_tracker.h"

#include "quitter/analytics/analytics_manager.h"

void SsbTracker::trackSsbFormSuccessfullySubmitted() const {
  AnalyticsManager().logEvent(QStringLiteral("ssb_form_submitted"), true);
}

void SsbTracker::trackSsbPhoneSavedToContacts() const {
  AnalyticsManager().logEvent(QStringLiteral("ssb_contact_saved"), true);
}
