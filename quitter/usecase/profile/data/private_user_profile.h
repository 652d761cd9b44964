#pragma once

#include <QString>
#include <optional>

#include "quitter/usecase/profile/data/profile_visibility.h"

// The account's own profile as the edit screen uses it ("users/loadPrivateProfile").
struct PrivateUserProfile {
  std::optional<QString> nick;
  std::optional<QString> avatar;
  std::optional<QString> location;
  std::optional<QString> bio;
  ProfileVisibility visibility = ProfileVisibility::private_;

  // Throws DartJsonException for a reply that is not such an object, std::invalid_argument for an
  // unknown visibility.
  static PrivateUserProfile fromJson(const QString& reply);
};
