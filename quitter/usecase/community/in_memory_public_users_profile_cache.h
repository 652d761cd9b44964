/*
 * Declares a profile cache that finds nicks regardless of case and takes both full records and
 * partial updates. Changes are announced through the signal inherited from the base class.
 */
#pragma once

#include <QHash>

#include "quitter/usecase/community/api/public_users_profile_cache.h"

class TimeProvider;

// The profile cache as a map in memory, for the whole process.
class InMemoryPublicUsersProfileCache : public PublicUsersProfileCache {
  Q_OBJECT
 public:
  explicit InMemoryPublicUsersProfileCache(std::shared_ptr<TimeProvider> timeProvider);

  std::optional<PublicUserProfile> load(const QString& nick) const override;
  void update(const PublicUserProfile& profile) override;
  void updateLocationAndBio(const QString& nick, const QString& location, const QString& bio,
                            const QDateTime& time) override;
  // True when the entry was created or changed, false when the picture is the same or the entry is
  // newer than the date.
  bool updateAvatar(const QString& nick, const std::optional<QString>& avatar, bool pro,
                    const QDateTime& date) override;
  void updateAvatarsFromMessages(const QList<ApiChatMessage>& messages) override;
  void updateAvatarsFromMentions(const QList<ApiChatMessage>& mentions) override;
  void updateProfilesFromBuddyInvitations(const QList<PublicUserProfile>& peers) override;
  void updateEverythingFromLogin(const PrivateProfile& profile) override;
  void clear() override;

 private:
  // Lookups and writes must both use this key, or "Lynx" and "lynx" would become two entries.
  static QString key(const QString& nick) { return nick.toLower(); }

  std::shared_ptr<TimeProvider> m_timeProvider;
  // Entries are not evicted; they stay until clear() empties the map.
  QHash<QString, PublicUserProfile> m_profiles;
};
