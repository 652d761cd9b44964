#pragma once

#include <QDateTime>
#include <QVariantMap>

#include "quitter/usecase/community/api/public_user_profile.h"

// Reads a public profile of "users/loadPublicProfileV3" and of the "bios" list.
class PublicUserProfileMapper {
 public:
  // `now` is the record's updated-at time. Throws DartJsonException when "nick" or "pro" is
  // missing or a key has the wrong type, std::invalid_argument for an unknown invitation status.
  // Absent location and bio become empty texts; a whole-number pack price is a price too.
  static PublicUserProfile mapJson(const QVariantMap& json, const QDateTime& now);
};
