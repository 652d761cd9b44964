#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <optional>

#include "quitter/usecase/buddies/api/buddies_invitation.h"
#include "quitter/usecase/community/api/profile_invitation_listener.h"

// The signed-in account's buddy invitations, in memory only (one in the registry). Every change
// first emits `invitationsReplaced` (the unseen counter recounts on it), then `changed`.
class BuddiesInvitationsDatabase : public QObject, public ProfileInvitationListener {
  Q_OBJECT
 public:
  using QObject::QObject;

  const QList<BuddiesInvitation>& invitations() const { return m_invitations; }
  void update(QList<BuddiesInvitation> invitations);
  // Brings the peer's invitation in line with a freshly loaded profile; never adds one.
  void updateFromProfile(const PublicUserProfile& profile) override;
  void reset();

  // Highest id first.
  QList<BuddiesInvitation> getRequestsAwaitingMyAnswer() const;
  QList<BuddiesInvitation> getAcceptedInvitations() const;
  std::optional<BuddiesInvitation> getInvitationForUser(const QString& nick) const;
  bool isABuddy(const QString& nick) const;
  bool isAwaitingPeerAnswer(const QString& nick) const;
  bool isAwaitingMyAnswer(const QString& nick) const;

 signals:
  void invitationsReplaced();
  void changed();

 private:
  QList<BuddiesInvitation> withStatus(BuddiesInvitationStatus status) const;
  bool hasStatus(const QString& nick, BuddiesInvitationStatus status) const;
  void notify();

  QList<BuddiesInvitation> m_invitations;
};
