#include "quitter/push/preference_push_community_state.h"

#include "platform/local_notification_centre.h"
#include "platform/preference_store.h"
#include "quitter/notifications/notification_id.h"
#include "quitter/push/unseen_mentions_database.h"
#include "quitter/push/visible_community_tab.h"

PreferencePushCommunityState::PreferencePushCommunityState(
    std::shared_ptr<PreferenceStore> preferences,
    std::shared_ptr<UnseenMentionsDatabase> unseenMentions,
    std::shared_ptr<LocalNotificationCentre> centre,
    std::shared_ptr<VisibleCommunityTab> visibleTab)
    : m_preferences(std::move(preferences)),
      m_unseenMentions(std::move(unseenMentions)),
      m_centre(std::move(centre)),
      m_visibleTab(std::move(visibleTab)) {}

bool PreferencePushCommunityState::chatTabShowsRoom(const QString& languageCode) const {
  return m_visibleTab->chatTabShowsRoom(languageCode);
}

QCoro::Task<bool> PreferencePushCommunityState::isMuted(QString nick) {
  co_return m_preferences->getStringList(kMutedUsersKey).value_or(QStringList()).contains(nick);
}

QCoro::Task<> PreferencePushCommunityState::markMentionUnread() {
  co_await m_unseenMentions->load();
  co_await m_unseenMentions->addNewUnreadMention();
  co_await m_centre->cancel(notificationIdFor(kMissingMentionsKey));
}
