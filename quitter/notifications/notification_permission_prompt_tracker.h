#pragma once

#include "quitter/notifications/notification_permission_banner_context.h"

// The analytics of the notification permission prompts: the banner (with the screen it is on)
// and the chat's mention prompt.
class NotificationPermissionPromptTracker {
 public:
  void trackBannerShown(NotificationPermissionBannerContext context) const;
  void trackBannerGranted(NotificationPermissionBannerContext context) const;
  void trackBannerDismissed(NotificationPermissionBannerContext context) const;
  void trackBannerAllowTapped(NotificationPermissionBannerContext context) const;

  void trackMentionDialogShown() const;
  void trackMentionDialogDismissed() const;
  void trackMentionDialogYesTapped() const;
  void trackMentionDialogGranted() const;
};
