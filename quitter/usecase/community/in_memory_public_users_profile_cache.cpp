/*
 * Keeps public profiles in a hash under the lower-cased nick, while the entry itself retains a
 * spelling as written. Full records replace an entry; partial updates build a new one from the
 * kept fields plus what they carry. The batch methods emit the change signal at most once per
 * call, and the single writes emit nothing, so whoever calls those decides whether to notify.
 */
#include "quitter/usecase/community/in_memory_public_users_profile_cache.h"

#include "platform/time_provider.h"
#include "quitter/usecase/credentials/api/private_profile.h"

namespace {

// What a partial update keeps of the entry: the pro flag and the quit numbers. Currency and
// invitation go, as they are not the partial writer's to vouch for.
PublicUserProfile keptOfCachedProfile(const PublicUserProfile& entry) {
  // Starts from an empty profile, so a field not copied here is lost unless the caller sets it
  // again.
  PublicUserProfile kept;
  kept.pro = entry.pro;
  kept.lastCigarette = entry.lastCigarette;
  kept.cigarettesPerPack = entry.cigarettesPerPack;
  kept.cigarettesPerDay = entry.cigarettesPerDay;
  kept.packPrice = entry.packPrice;
  return kept;
}

}  // namespace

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
  // Location and bio alone do not create an entry.
  if (found == m_profiles.end()) return;
  PublicUserProfile updated = keptOfCachedProfile(*found);
  updated.nick = found->nick;
  updated.avatar = found->avatar;
  updated.location = location;
  updated.bio = bio;
  updated.updatedAt = time;
  *found = updated;
}

bool InMemoryPublicUsersProfileCache::updateAvatar(const QString& nick,
                                                   const std::optional<QString>& avatar, bool pro,
                                                   const QDateTime& date) {
  const auto found = m_profiles.find(key(nick));
  // An equal picture returns before the date is touched, so the entry keeps its older time. The
  // date test is strict: for an entry of 9:00:00, a different picture from 8:59:59 is refused and
  // one from 9:00:00 is applied.
  if (found != m_profiles.end() && (found->avatar == avatar || found->updatedAt > date)) {
    return false;
  }
  PublicUserProfile updated;
  if (found == m_profiles.end()) {
    updated.pro = pro;
  } else {
    // The message's pro flag is not taken: the entry's own is the better-informed one.
    updated = keptOfCachedProfile(*found);
    updated.location = found->location;
    updated.bio = found->bio;
  }
  // The entry takes over the caller's spelling of the nick.
  updated.nick = nick;
  updated.avatar = avatar;
  updated.updatedAt = date;
  m_profiles.insert(key(nick), updated);
  return true;
}

void InMemoryPublicUsersProfileCache::updateAvatarsFromMessages(
    const QList<ApiChatMessage>& messages) {
  bool changed = false;
  for (const ApiChatMessage& message : messages) {
    // The update stands left of the "or" so that it runs for every message; the other way round,
    // it would be skipped after the first change.
    changed = updateAvatar(message.nick, message.avatar, message.pro, message.date) || changed;
  }
  if (changed) emit PublicUsersProfileCache::changed();
}

void InMemoryPublicUsersProfileCache::updateAvatarsFromMentions(
    const QList<ApiChatMessage>& mentions) {
  bool added = false;
  for (const ApiChatMessage& mention : mentions) {
    // Entries added earlier in the loop count as well, so of two mentions by a new writer the
    // first one in the list wins.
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
    // The comparison has to come before the update, which overwrites the old picture. A peer that
    // differs only in other fields is stored without a signal.
    if (found == m_profiles.constEnd() || found->avatar != peer.avatar) changed = true;
    update(peer);
  }
  if (changed) emit PublicUsersProfileCache::changed();
}

void InMemoryPublicUsersProfileCache::updateEverythingFromLogin(const PrivateProfile& profile) {
  // Without a nick there is no key to store the profile under.
  if (!profile.nick()) return;
  update(PublicUserProfile::fromPrivateProfile(profile, m_timeProvider->now().toLocalTime()));
}

void InMemoryPublicUsersProfileCache::clear() { m_profiles.clear(); }

#include "moc_in_memory_public_users_profile_cache.cpp"
