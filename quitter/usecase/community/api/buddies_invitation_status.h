#pragma once

#include <QString>

// The state of a buddy invitation seen from the signed-in user.
enum class BuddiesInvitationStatus { awaitingYourAnswer, awaitingPeerAnswer, accepted, rejectedByYou };

// The back end's spellings of the statuses.
class BuddiesInvitationStatusConverter {
 public:
  // Exact, case-sensitive; any other text throws std::invalid_argument ("Unknown status: ...").
  static BuddiesInvitationStatus decode(const QString& text);
};
