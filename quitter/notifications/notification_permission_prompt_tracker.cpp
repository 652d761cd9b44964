/*
 * Turns each step of the two permission prompts into one named analytics event. The banner methods
 * go through logBannerEvent, which adds the screen, while the mention dialog methods log a bare
 * name. The class keeps no state, so counting an event once is up to the caller.
 */
#include "quitter/notifications/notification_permission_prompt_tracker.h"

#include <QJsonObject>

#include "quitter/analytics/analytics_manager.h"

namespace {

// Builds the parameters in one place, so the banner events have the same shape: the health context
// gives {"screen": "health"}.
void logBannerEvent(const QString& name, NotificationPermissionBannerContext context) {
  AnalyticsManager().logEventWithParameters(
      name, {{"screen", notificationPermissionBannerContextName(context)}});
}

}  // namespace

void NotificationPermissionPromptTracker::trackBannerShown(
    NotificationPermissionBannerContext context) const {
  logBannerEvent("notification_permission_banner_shown", context);
}

void NotificationPermissionPromptTracker::trackBannerGranted(
    NotificationPermissionBannerContext context) const {
  logBannerEvent("notification_permission_banner_granted", context);
}

void NotificationPermissionPromptTracker::trackBannerDismissed(
    NotificationPermissionBannerContext context) const {
  logBannerEvent("notification_permission_banner_dismissed", context);
}

void NotificationPermissionPromptTracker::trackBannerAllowTapped(
    NotificationPermissionBannerContext context) const {
  logBannerEvent("notification_permission_banner_allow_tapped", context);
}

// The mention dialog events take no context, so they are logged without parameters.
void NotificationPermissionPromptTracker::trackMentionDialogShown() const {
  AnalyticsManager().logEvent("mention_notification_prompt_shown");
}

void NotificationPermissionPromptTracker::trackMentionDialogDismissed() const {
  AnalyticsManager().logEvent("mention_notification_prompt_dismissed");
}

void NotificationPermissionPromptTracker::trackMentionDialogYesTapped() const {
  AnalyticsManager().logEvent("mention_notification_prompt_yes_tapped");
}

void NotificationPermissionPromptTracker::trackMentionDialogGranted() const {
  AnalyticsManager().logEvent("mention_notification_prompt_granted");
}
