#include "quitter/push/preference_push_community_state.h"

#include "platform/local_notification_centre.h"
#include "platform/preference_store.h"
#include "quitter/notifications/notification_id.h"
#include "quitter/push/unseen_mentions_database.h"

PreferencePushCommunityState::PreferencePushCommunityState(
    std::shared_ptr<PreferenceStore> preferences,
    std::shared_ptr<UnseenMentionsDatabase> unseenMentions,
    std::shared_ptr<LocalNotificationCentre> centre)
    : m_preferences(std::move(preferences)),
      m_unseenMentions(std::move(unseenMentions)),
      m_centre(std::move(centre)) {}

QCoro::Task<bool> PreferencePushCommunityState::isMuted(QString nick) {
  co_return m_preferences->getStringList(kMutedUsersKey).value_or(QStringList()).contains(nick);
}

QCoro::Task<> PreferencePushCommunityState::markMentionUnread() {
  co_await m_unseenMentions->load();
  co_await m_unseenMentions->addNewUnreadMention();
  co_await m_centre->cancel(notificationIdFor(kMissingMentionsKey));
}
