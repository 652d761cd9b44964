#include "quitter/usecase/community/in_memory_public_users_profile_cache.h"

#include "platform/time_provider.h"
#include "quitter/usecase/credentials/api/private_profile.h"

InMemoryPublicUsersProfileCache::InMemoryPublicUsersProfileCache(
    std::shared_ptr<TimeProvider> timeProvider)
    : m_timeProvider(std::move(timeProvider)) {}

std::optional<PublicUserProfile> InMemoryPublicUsersProfileCache::load(const QString& nick) const {
  const auto found = m_profiles.constFind(key(nick));
  if (found == m_profiles.constEnd()) return std::nullopt;
  return *found;
}

void InMemoryPublicUsersProfileCache::update(const PublicUserProfile& profile) {
  m_profiles.insert(key(profile.nick), profile);
}

void InMemoryPublicUsersProfileCache::updateLocationAndBio(const QString& nick,
                                                           const QString& location,
                                                           const QString& bio,
                                                           const QDateTime& time) {
  const auto found = m_profiles.find(key(nick));
  if (found == m_profiles.end()) return;
  const PublicUserProfile& old = *found;
  PublicUserProfile updated;
  updated.nick = old.nick;
  updated.avatar = old.avatar;
  updated.pro = old.pro;
  updated.lastCigarette = old.lastCigarette;
  updated.cigarettesPerPack = old.cigarettesPerPack;
  updated.cigarettesPerDay = old.cigarettesPerDay;
  updated.packPrice = old.packPrice;
  updated.location = location;
  updated.bio = bio;
  updated.updatedAt = time;
  *found = updated;
}

bool InMemoryPublicUsersProfileCache::updateAvatar(const QString& nick,
                                                   const std::optional<QString>& avatar, bool pro,
                                                   const QDateTime& date) {
  const auto found = m_profiles.find(key(nick));
  PublicUserProfile updated;
  updated.nick = nick;
  updated.avatar = avatar;
  updated.updatedAt = date;
  if (found == m_profiles.end()) {
    updated.pro = pro;
    m_profiles.insert(key(nick), updated);
    return true;
  }
  const PublicUserProfile& old = *found;
  if (old.avatar == avatar || old.updatedAt > date) return false;
  // The message's pro flag is not taken: the entry's own is the better-informed one.
  updated.location = old.location;
  updated.bio = old.bio;
  updated.pro = old.pro;
  updated.lastCigarette = old.lastCigarette;
  updated.cigarettesPerPack = old.cigarettesPerPack;
  updated.cigarettesPerDay = old.cigarettesPerDay;
  updated.packPrice = old.packPrice;
  *found = updated;
  return true;
}

void InMemoryPublicUsersProfileCache::updateAvatarsFromMessages(
    const QList<ApiChatMessage>& messages) {
  bool changed = false;
  for (const ApiChatMessage& message : messages) {
    changed = updateAvatar(message.nick, message.avatar, message.pro, message.date) || changed;
  }
  if (changed) emit PublicUsersProfileCache::changed();
}

void InMemoryPublicUsersProfileCache::updateAvatarsFromMentions(
    const QList<ApiChatMessage>& mentions) {
  bool added = false;
  for (const ApiChatMessage& mention : mentions) {
    if (m_profiles.contains(key(mention.nick))) continue;
    updateAvatar(mention.nick, mention.avatar, mention.pro, mention.date);
    added = true;
  }
  if (added) emit PublicUsersProfileCache::changed();
}

void InMemoryPublicUsersProfileCache::updateProfilesFromBuddyInvitations(
    const QList<PublicUserProfile>& peers) {
  bool changed = false;
  for (const PublicUserProfile& peer : peers) {
    const auto found = m_profiles.constFind(key(peer.nick));
    if (found == m_profiles.constEnd() || found->avatar != peer.avatar) changed = true;
    update(peer);
  }
  if (changed) emit PublicUsersProfileCache::changed();
}

void InMemoryPublicUsersProfileCache::updateEverythingFromLogin(const PrivateProfile& profile) {
  if (!profile.nick()) return;
  update(PublicUserProfile::fromPrivateProfile(profile, m_timeProvider->now().toLocalTime()));
}

void InMemoryPublicUsersProfileCache::clear() { m_profiles.clear(); }
