/*
 * Builds a model from one decoded JSON object, with JsonMemberReader checking the members. The
 * first bad member throws, so a half-filled model never reaches the caller.
 */
#include "quitter/usecase/buddies/data/buddies_invitation_api_model.h"

#include "quitter/usecase/credentials/api/json_member_reader.h"

BuddiesInvitationApiModel BuddiesInvitationApiModel::fromJson(const QVariantMap& map) {
  const JsonMemberReader json(map);
  BuddiesInvitationApiModel model;
  model.id = json.requiredInt("id");
  model.otherNick = json.requiredText("otherNick");
  model.otherAvatar = json.optionalText("otherAvatar");
  model.otherBio = json.optionalText("otherBio");
  model.otherLocation = json.optionalText("otherLocation");
  model.otherIsPro = json.requiredBool("otherIsPro");
  model.status = BuddiesInvitationStatusConverter::decode(json.requiredText("status"));
  // An absent member and a null both mean "no quit data". Anything else goes through
  // requiredObject, so a value of the wrong type still throws.
  const QVariant quitter = map.value("quitter");
  if (quitter.isValid() && !quitter.isNull()) model.quitter = BuddyQuitData::fromJson(json.requiredObject("quitter"));
  return model;
}
