#pragma once

#include <QHash>

#include "quitter/usecase/community/api/public_users_profile_cache.h"

// The profile cache for the tests of its readers: records by lower-cased nick; the batch writes
// store and notify, the single writes only store.
class HeldPublicUsersProfileCache : public PublicUsersProfileCache {
  Q_OBJECT
 public:
  std::optional<PublicUserProfile> load(const QString& nick) const override;
  void update(const PublicUserProfile& profile) override;
  void updateLocationAndBio(const QString& nick, const QString& location, const QString& bio,
                            const QDateTime& time) override;
  bool updateAvatar(const QString& nick, const std::optional<QString>& avatar, bool pro,
                    const QDateTime& date) override;
  void updateAvatarsFromMessages(const QList<ApiChatMessage>& messages) override;
  void updateAvatarsFromMentions(const QList<ApiChatMessage>& mentions) override;
  void updateProfilesFromBuddyInvitations(const QList<PublicUserProfile>& peers) override;
  void updateEverythingFromLogin(const PrivateProfile& profile) override;
  void clear() override;

  // The peers of each batch of invitations given.
  QList<QList<PublicUserProfile>> invitationBatches;

 private:
  QHash<QString, PublicUserProfile> m_profiles;
};
