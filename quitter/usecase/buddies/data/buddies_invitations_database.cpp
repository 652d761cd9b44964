/*
 * Holds the account's invitations in one list and answers questions by nick and status with linear
 * scans. The list is replaced whole, corrected from a single loaded profile, or cleared, and each
 * of these changes ends in notify(). The queries here return copies, so a later update does not
 * alter a result already handed out.
 */
#include "quitter/usecase/buddies/data/buddies_invitations_database.h"

#include <algorithm>

// Notifies even when the new list equals the old one.
void BuddiesInvitationsDatabase::update(QList<BuddiesInvitation> invitations) {
  m_invitations = std::move(invitations);
  notify();
}

// With {4, Moss, awaitingPeerAnswer} stored, a profile of Moss with id 4 and status accepted
// replaces the entry in place, while a profile lacking the id or the status erases it.
void BuddiesInvitationsDatabase::updateFromProfile(const PublicUserProfile& profile) {
  const auto found = std::find_if(m_invitations.begin(), m_invitations.end(),
                                  [&](const BuddiesInvitation& invitation) {
                                    return invitation.otherNick == profile.nick;
                                  });
  if (found == m_invitations.end()) return;
  if (!profile.invitationId || !profile.invitationStatus) {
    m_invitations.erase(found);
    notify();
    return;
  }
  // The picture is not compared: when id and status match, the entry keeps its old avatar and no
  // signal goes out.
  if (found->id == *profile.invitationId && found->status == *profile.invitationStatus) return;
  *found = BuddiesInvitation{*profile.invitationId, profile.nick, profile.avatar,
                             *profile.invitationStatus};
  notify();
}

void BuddiesInvitationsDatabase::reset() {
  m_invitations.clear();
  notify();
}

void BuddiesInvitationsDatabase::notify() {
  // Over a direct connection the counter has finished its recount before `changed` goes out, so a
  // listener that reads the badge there gets the new number.
  emit invitationsReplaced();
  emit changed();
}

QList<BuddiesInvitation> BuddiesInvitationsDatabase::withStatus(BuddiesInvitationStatus status) const {
  QList<BuddiesInvitation> found;
  for (const BuddiesInvitation& invitation : m_invitations) {
    if (invitation.status == status) found << invitation;
  }
  // Sorts the copy, not the stored list: accepted ids 3 and 8 come back as 8, 3. Entries with
  // equal ids keep their stored order.
  std::stable_sort(found.begin(), found.end(),
                   [](const BuddiesInvitation& a, const BuddiesInvitation& b) { return a.id > b.id; });
  return found;
}

QList<BuddiesInvitation> BuddiesInvitationsDatabase::getRequestsAwaitingMyAnswer() const {
  return withStatus(BuddiesInvitationStatus::awaitingYourAnswer);
}

QList<BuddiesInvitation> BuddiesInvitationsDatabase::getAcceptedInvitations() const {
  return withStatus(BuddiesInvitationStatus::accepted);
}

// Nicks are compared case-sensitively, so "moss" does not find "Moss". If a nick were listed
// twice, the first entry would be returned.
std::optional<BuddiesInvitation> BuddiesInvitationsDatabase::getInvitationForUser(
    const QString& nick) const {
  for (const BuddiesInvitation& invitation : m_invitations) {
    if (invitation.otherNick == nick) return invitation;
  }
  return std::nullopt;
}

// Considers every entry of the nick, not just the first as getInvitationForUser does; an unlisted
// nick gives false.
bool BuddiesInvitationsDatabase::hasStatus(const QString& nick, BuddiesInvitationStatus status) const {
  return std::any_of(m_invitations.cbegin(), m_invitations.cend(),
                     [&](const BuddiesInvitation& invitation) {
                       return invitation.otherNick == nick && invitation.status == status;
                     });
}

bool BuddiesInvitationsDatabase::isABuddy(const QString& nick) const {
  return hasStatus(nick, BuddiesInvitationStatus::accepted);
}

bool BuddiesInvitationsDatabase::isAwaitingPeerAnswer(const QString& nick) const {
  return hasStatus(nick, BuddiesInvitationStatus::awaitingPeerAnswer);
}

bool BuddiesInvitationsDatabase::isAwaitingMyAnswer(const QString& nick) const {
  return hasStatus(nick, BuddiesInvitationStatus::awaitingYourAnswer);
}

#include "moc_buddies_invitations_database.cpp"
