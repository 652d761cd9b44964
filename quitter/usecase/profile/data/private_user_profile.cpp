/*
 * Parses the reply text and copies its members into a profile. The four texts may be missing, but
 * the visibility is required and must be known to the mapper, so without it the caller gets an
 * exception and no partial profile.
 */
#include "quitter/usecase/profile/data/private_user_profile.h"

#include "quitter/usecase/credentials/api/json_member_reader.h"
#include "quitter/usecase/profile/data/profile_visibility_api_mapper.h"

PrivateUserProfile PrivateUserProfile::fromJson(const QString& reply) {
  const JsonMemberReader json = JsonMemberReader::fromText(reply);
  PrivateUserProfile profile;
  profile.nick = json.optionalText("nick");
  profile.avatar = json.optionalText("avatar");
  profile.location = json.optionalText("location");
  profile.bio = json.optionalText("bio");
  profile.visibility = ProfileVisibilityApiMapper::fromApiValue(json.requiredText("visibility"));
  return profile;
}
