/*
 * Makes a public record from the signed-in account's private profile, and turns a record's
 * optional quit numbers into a Quitter once they are complete.
 */
#include "quitter/usecase/community/api/public_user_profile.h"

#include "quitter/usecase/credentials/api/private_profile.h"

PublicUserProfile PublicUserProfile::fromPrivateProfile(const PrivateProfile& profile,
                                                        const QDateTime& now) {
  PublicUserProfile record;
  // The record's nick is not optional, so an account without one gets an empty string.
  record.nick = profile.nick().value_or(QString());
  record.avatar = profile.avatar();
  record.location = profile.location();
  record.bio = profile.bio();
  record.pro = profile.isPro();
  record.updatedAt = now;
  return record;
}

std::optional<Quitter> PublicUserProfile::toQuitter() const {
  // Currency is not required: when absent it is passed on as absent.
  if (!lastCigarette || !cigarettesPerPack || !cigarettesPerDay || !packPrice) return std::nullopt;
  return Quitter(*lastCigarette, *cigarettesPerPack, *cigarettesPerDay, *packPrice, currency);
}
