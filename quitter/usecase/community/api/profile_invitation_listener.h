#pragma once

#include "quitter/usecase/community/api/public_user_profile.h"

// Told of every public profile loaded from the back end, which carries the buddy invitation
// between the signed-in user and its owner; the buddies' invitation store registers as one.
class ProfileInvitationListener {
 public:
  virtual ~ProfileInvitationListener() = default;
  virtual void updateFromProfile(const PublicUserProfile& profile) = 0;
};
