#pragma once

#include <QString>

#include "platform/local_notification_centre.h"

class AppLocalizations;

// A channel that notifications are posted on: a stable id, and a name and description shown in
// the system's notification settings.
struct AndroidNotificationChannelData {
  QString id;
  QString name;
  QString description;

  static AndroidNotificationChannelData mentions(const AppLocalizations& texts);
  static AndroidNotificationChannelData communityModeration(const AppLocalizations& texts);
  static AndroidNotificationChannelData buddies(const AppLocalizations& texts);
  static AndroidNotificationChannelData accountSecurity(const AppLocalizations& texts);
  static AndroidNotificationChannelData achievements(const AppLocalizations& texts);
  static AndroidNotificationChannelData health(const AppLocalizations& texts);
  static AndroidNotificationChannelData specialDays(const AppLocalizations& texts);
  static AndroidNotificationChannelData itsQuitTime(const AppLocalizations& texts);
  static AndroidNotificationChannelData liveSessions(const AppLocalizations& texts);

  // A notification on this channel, with nothing else but title and body.
  NotificationDetails details() const;

  bool operator==(const AndroidNotificationChannelData&) const = default;
};
