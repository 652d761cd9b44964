/*
 * Copies a decoded JSON object into a profile, member by member. The first unusable member throws,
 * so a partly filled profile does not get out.
 */
#include "quitter/usecase/community/public_user_profile_mapper.h"

#include "quitter/usecase/credentials/api/json_member_reader.h"

PublicUserProfile PublicUserProfileMapper::mapJson(const QVariantMap& map, const QDateTime& now) {
  const JsonMemberReader json(map);
  PublicUserProfile profile;
  profile.nick = json.requiredText("nick");
  profile.avatar = json.optionalText("avatarS3");
  profile.location = json.optionalText("location").value_or(QString());
  profile.bio = json.optionalText("bio").value_or(QString());
  profile.pro = json.requiredBool("pro");
  profile.updatedAt = now;
  // Milliseconds since 1970 in UTC: 1700000000000 is 14 November 2023, 22:13:20 UTC. The
  // conversion to local time keeps the instant.
  if (const std::optional<qint64> quitMs = json.optionalInt("dateLastCigarrete")) {
    profile.lastCigarette = QDateTime::fromMSecsSinceEpoch(*quitMs).toLocalTime();
  }
  // The keys are spelled as the reply spells them; a corrected spelling would find nothing and
  // leave the field unset.
  profile.cigarettesPerPack = json.optionalInt("cigarretesPacket");
  profile.cigarettesPerDay = json.optionalInt("cigarretesDay");
  // The back end writes a whole price without a fraction ("5"), which is still a price.
  profile.packPrice = json.optionalNumber("pricePacket");
  // An unknown currency code only leaves the currency unset, whereas an unknown invitation status
  // below throws.
  if (const std::optional<QString> code = json.optionalText("currency")) {
    profile.currency = QuitterCurrency::fromCurrencyCodeOrNull(*code);
  }
  profile.invitationId = json.optionalInt("invitationId");
  if (const std::optional<QString> status = json.optionalText("invitationStatus")) {
    profile.invitationStatus = BuddiesInvitationStatusConverter::decode(*status);
  }
  return profile;
}
