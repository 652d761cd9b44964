#include "quitter/notifications/android_notification_channel_data.h"

#include <gtest/gtest.h>

#include "common/generated/app_localizations.h"
#include "common/l10n/locale.h"

namespace {

TEST(AndroidNotificationChannelDataTest, ChannelsKeepTheirIdsAndTakeTheirTextsFromTheCatalogue) {
  const auto texts = lookupAppLocalizations(Locale{"en", {}, {}});
  using Channel = AndroidNotificationChannelData;
  const std::pair<Channel, Channel> cases[] = {
      {Channel::mentions(*texts),
       {"mentions", "Mentions", texts->mentions_notification_channel_description()}},
      {Channel::communityModeration(*texts),
       {"community_moderation", "Community moderation",
        texts->community_moderation_notification_channel_description()}},
      {Channel::buddies(*texts),
       {"buddies", "Buddies", texts->buddies_notification_channel_description()}},
      {Channel::accountSecurity(*texts),
       {"new_login", "Account security", texts->new_login_notification_channel_description()}},
      {Channel::achievements(*texts),
       {"achievements", "Achievements", texts->achievements_notification_channel_description()}},
      {Channel::health(*texts),
       {"health", "Health improvements", texts->health_notification_channel_description()}},
      {Channel::specialDays(*texts),
       {"specialDays", "Special days", texts->special_days_notification_channel_description()}},
      {Channel::itsQuitTime(*texts),
       {"itsQuitTime", "Time to quit smoking",
        texts->its_quit_time_notification_channel_description()}},
      {Channel::liveSessions(*texts),
       {"live_sessions", "Live sessions", texts->live_sessions_notification_channel_description()}},
  };
  for (const auto& [channel, expected] : cases) {
    EXPECT_EQ(channel, expected) << channel.id.toStdString();
    EXPECT_FALSE(channel.description.isEmpty()) << channel.id.toStdString();
  }
}

}  // namespace
