#pragma once

#include <memory>

#include "quitter/push/push_community_state.h"

class LocalNotificationCentre;
class PreferenceStore;
class UnseenMentionsDatabase;
class VisibleCommunityTab;

// The community's state as the app holds it: the muted nicks ("blocked_users"), the unseen-mention
// count, and the community tab on screen with the selected room.
class PreferencePushCommunityState : public PushCommunityState {
 public:
  static constexpr const char* kMutedUsersKey = "blocked_users";
  // The key of the missing-mentions reminder's notification id.
  static constexpr const char* kMissingMentionsKey = "missingMentionsNotificationId";

  PreferencePushCommunityState(std::shared_ptr<PreferenceStore> preferences,
                               std::shared_ptr<UnseenMentionsDatabase> unseenMentions,
                               std::shared_ptr<LocalNotificationCentre> centre,
                               std::shared_ptr<VisibleCommunityTab> visibleTab);

  QCoro::Task<bool> isMuted(QString nick) override;
  bool chatTabShowsRoom(const QString& languageCode) const override;
  // A mention push cancels the pending reminder; only the developer tools schedule one.
  QCoro::Task<> markMentionUnread() override;

 private:
  std::shared_ptr<PreferenceStore> m_preferences;
  std::shared_ptr<UnseenMentionsDatabase> m_unseenMentions;
  std::shared_ptr<LocalNotificationCentre> m_centre;
  std::shared_ptr<VisibleCommunityTab> m_visibleTab;
};
