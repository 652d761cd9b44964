#include "quitter/notifications/android_notification_channel_data.h"

#include "common/generated/app_localizations.h"

// The ids name existing channels on people's devices: never respell them.

AndroidNotificationChannelData AndroidNotificationChannelData::mentions(
    const AppLocalizations& texts) {
  return {"mentions", texts.mentions(), texts.mentions_notification_channel_description()};
}

AndroidNotificationChannelData AndroidNotificationChannelData::communityModeration(
    const AppLocalizations& texts) {
  return {"community_moderation", texts.community_moderation_notification_channel_name(),
          texts.community_moderation_notification_channel_description()};
}

AndroidNotificationChannelData AndroidNotificationChannelData::buddies(
    const AppLocalizations& texts) {
  return {"buddies", texts.buddies_notification_channel_title(),
          texts.buddies_notification_channel_description()};
}

AndroidNotificationChannelData AndroidNotificationChannelData::accountSecurity(
    const AppLocalizations& texts) {
  return {"new_login", texts.new_login_notification_channel_name(),
          texts.new_login_notification_channel_description()};
}

AndroidNotificationChannelData AndroidNotificationChannelData::achievements(
    const AppLocalizations& texts) {
  return {"achievements", texts.mainscreen_achievements(),
          texts.achievements_notification_channel_description()};
}

AndroidNotificationChannelData AndroidNotificationChannelData::health(
    const AppLocalizations& texts) {
  return {"health", texts.health_improvements(), texts.health_notification_channel_description()};
}

AndroidNotificationChannelData AndroidNotificationChannelData::specialDays(
    const AppLocalizations& texts) {
  return {"specialDays", texts.notification_channel_special_day(),
          texts.special_days_notification_channel_description()};
}

AndroidNotificationChannelData AndroidNotificationChannelData::itsQuitTime(
    const AppLocalizations& texts) {
  return {"itsQuitTime", texts.notification_its_quit_time_channel(),
          texts.its_quit_time_notification_channel_description()};
}

AndroidNotificationChannelData AndroidNotificationChannelData::liveSessions(
    const AppLocalizations& texts) {
  return {"live_sessions", texts.live_session_section_title(),
          texts.live_sessions_notification_channel_description()};
}

NotificationDetails AndroidNotificationChannelData::details() const {
  return {NotificationChannel{id, name, description}, std::nullopt, std::nullopt};
}
