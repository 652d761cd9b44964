#include "testing/profiles/held_public_users_profile_cache.h"

std::optional<PublicUserProfile> HeldPublicUsersProfileCache::load(const QString& nick) const {
  const auto found = m_profiles.constFind(nick.toLower());
  if (found == m_profiles.constEnd()) return std::nullopt;
  return *found;
}

void HeldPublicUsersProfileCache::update(const PublicUserProfile& profile) {
  m_profiles.insert(profile.nick.toLower(), profile);
}

void HeldPublicUsersProfileCache::updateLocationAndBio(const QString& nick, const QString& location,
                                                       const QString& bio, const QDateTime& time) {
  const auto found = m_profiles.find(nick.toLower());
  if (found == m_profiles.end()) return;
  found->location = location;
  found->bio = bio;
  found->updatedAt = time;
}

bool HeldPublicUsersProfileCache::updateAvatar(const QString& nick,
                                               const std::optional<QString>& avatar, bool pro,
                                               const QDateTime& date) {
  PublicUserProfile profile = load(nick).value_or(PublicUserProfile{nick, {}, {}, {}, pro, date});
  profile.avatar = avatar;
  update(profile);
  return true;
}

void HeldPublicUsersProfileCache::updateAvatarsFromMessages(const QList<ApiChatMessage>&) {}

void HeldPublicUsersProfileCache::updateAvatarsFromMentions(const QList<ApiChatMessage>&) {}

void HeldPublicUsersProfileCache::updateProfilesFromBuddyInvitations(
    const QList<PublicUserProfile>& peers) {
  invitationBatches << peers;
  for (const PublicUserProfile& peer : peers) update(peer);
  emit changed();
}

void HeldPublicUsersProfileCache::updateEverythingFromLogin(const PrivateProfile&) {}

void HeldPublicUsersProfileCache::clear() { m_profiles.clear(); }

#include "moc_held_public_users_profile_cache.cpp"
