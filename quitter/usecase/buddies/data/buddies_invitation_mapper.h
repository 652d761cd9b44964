#pragma once

#include <QDateTime>

#include "quitter/usecase/buddies/api/buddies_invitation.h"
#include "quitter/usecase/buddies/data/buddies_invitation_api_model.h"
#include "quitter/usecase/community/api/public_user_profile.h"

// The invitation the app keeps, and the peer's public profile, from one reply element.
class BuddiesInvitationMapper {
 public:
  static BuddiesInvitation fromApiModel(const BuddiesInvitationApiModel& model);
  // The peer as the invitation describes it, taken `now` (local time): texts empty when absent,
  // quit data only when the invitation has them; no invitation fields.
  static PublicUserProfile peerProfile(const BuddiesInvitationApiModel& model, const QDateTime& now);
};
