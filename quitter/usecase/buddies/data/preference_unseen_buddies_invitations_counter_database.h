#pragma once

#include <QCoro/QCoroTask>
#include <memory>

#include "quitter/usecase/buddies/api/unseen_buddies_invitations_counter_database.h"

class BuddiesInvitationsDatabase;
class PreferenceStore;

// Counts the received requests whose id is above the last one seen; only that id is stored
// ("last_seen_buddy_invitation_id"). Recounts whenever the invitations change.
class PreferenceUnseenBuddiesInvitationsCounterDatabase
    : public UnseenBuddiesInvitationsCounterDatabase {
  Q_OBJECT
 public:
  static constexpr const char* kLastSeenKey = "last_seen_buddy_invitation_id";

  PreferenceUnseenBuddiesInvitationsCounterDatabase(
      std::shared_ptr<PreferenceStore> preferences,
      std::shared_ptr<BuddiesInvitationsDatabase> invitations);

  // Reads the last seen id (0 when absent), recounts and gives it.
  QCoro::Task<qint64> load();
  void update();
  // Overwrites the last seen id, also with a lower one.
  QCoro::Task<> saveLastSeenBuddyInvitationId(qint64 id);
  QCoro::Task<> reset();

  int unseenCount() const override { return m_unseen; }
  qint64 lastSeenId() const { return m_lastSeenId; }

 private:
  std::shared_ptr<PreferenceStore> m_preferences;
  std::shared_ptr<BuddiesInvitationsDatabase> m_invitations;
  qint64 m_lastSeenId = 0;
  int m_unseen = 0;
};
