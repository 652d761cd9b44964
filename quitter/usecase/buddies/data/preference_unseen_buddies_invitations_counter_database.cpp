/*
 * Derives the number of unseen requests from two inputs, the last seen id and the current
 * invitations. A change to either one ends in update(), which counts afresh and signals the
 * result. The id is held in memory and is 0 until load() or a save sets it, so before that each
 * pending request counts as unseen.
 */
#include "quitter/usecase/buddies/data/preference_unseen_buddies_invitations_counter_database.h"

#include "platform/preference_store.h"
#include "quitter/usecase/buddies/data/buddies_invitations_database.h"

PreferenceUnseenBuddiesInvitationsCounterDatabase::PreferenceUnseenBuddiesInvitationsCounterDatabase(
    std::shared_ptr<PreferenceStore> preferences,
    std::shared_ptr<BuddiesInvitationsDatabase> invitations)
    : m_preferences(std::move(preferences)), m_invitations(std::move(invitations)) {
  connect(m_invitations.get(), &BuddiesInvitationsDatabase::invitationsReplaced, this,
          &PreferenceUnseenBuddiesInvitationsCounterDatabase::update);
}

QCoro::Task<qint64> PreferenceUnseenBuddiesInvitationsCounterDatabase::load() {
  m_lastSeenId = m_preferences->getInt(kLastSeenKey).value_or(0);
  update();
  co_return qint64(m_lastSeenId);
}

void PreferenceUnseenBuddiesInvitationsCounterDatabase::update() {
  int unseen = 0;
  for (const BuddiesInvitation& request : m_invitations->getRequestsAwaitingMyAnswer()) {
    // Strictly above: with last seen id 9, requests 9 and 12 give 1.
    if (request.id > m_lastSeenId) ++unseen;
  }
  m_unseen = unseen;
  // Sent after each recount, even when the number stays the same.
  emit changed();
}

QCoro::Task<> PreferenceUnseenBuddiesInvitationsCounterDatabase::saveLastSeenBuddyInvitationId(
    qint64 id) {
  // Memory first, then storage: the count is right at once, while the write may still be pending.
  m_lastSeenId = id;
  update();
  co_await m_preferences->setInt(kLastSeenKey, id);
}

QCoro::Task<> PreferenceUnseenBuddiesInvitationsCounterDatabase::reset() {
  co_await saveLastSeenBuddyInvitationId(0);
}

#include "moc_preference_unseen_buddies_invitations_counter_database.cpp"
