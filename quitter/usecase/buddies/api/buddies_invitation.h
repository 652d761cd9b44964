#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

#include "quitter/usecase/community/api/buddies_invitation_status.h"

// A buddy invitation between the signed-in user and a peer, as the app keeps it.
struct BuddiesInvitation {
  qint64 id = 0;
  QString otherNick;
  std::optional<QString> otherAvatar;
  BuddiesInvitationStatus status = BuddiesInvitationStatus::awaitingYourAnswer;

  bool operator==(const BuddiesInvitation&) const = default;
};
