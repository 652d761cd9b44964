/*
 * Splits one reply element into the short record the invitations store keeps and a public profile
 * of the peer. Neither function has side effects, and the caller supplies the time.
 */
#include "quitter/usecase/buddies/data/buddies_invitation_mapper.h"

BuddiesInvitation BuddiesInvitationMapper::fromApiModel(const BuddiesInvitationApiModel& model) {
  return BuddiesInvitation{model.id, model.otherNick, model.otherAvatar, model.status};
}

PublicUserProfile BuddiesInvitationMapper::peerProfile(const BuddiesInvitationApiModel& model,
                                                       const QDateTime& now) {
  // The invitation fields stay unset. BuddiesInvitationsDatabase::updateFromProfile would take
  // such a profile to mean that the invitation has ended, and would erase the peer's entry.
  PublicUserProfile profile;
  profile.nick = model.otherNick;
  profile.avatar = model.otherAvatar;
  profile.location = model.otherLocation.value_or(QString());
  profile.bio = model.otherBio.value_or(QString());
  profile.pro = model.otherIsPro;
  profile.updatedAt = now;
  // Without quit data these fields keep the defaults of PublicUserProfile.
  if (model.quitter) {
    const BuddyQuitData& quit = *model.quitter;
    profile.lastCigarette = QDateTime::fromMSecsSinceEpoch(quit.dateLastCigarette).toLocalTime();
    profile.cigarettesPerPack = quit.cigarettesPerPack;
    profile.cigarettesPerDay = quit.cigarettesPerDay;
    profile.packPrice = quit.pricePacket;
    profile.currency = quit.currency;
  }
  return profile;
}
