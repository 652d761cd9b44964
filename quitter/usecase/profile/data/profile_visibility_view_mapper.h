#pragma once

#include <QString>

#include "quitter/usecase/profile/data/profile_visibility.h"

class AppLocalizations;

// The visibilities' texts on the edit screen.
class ProfileVisibilityViewMapper {
 public:
  static QString title(const AppLocalizations& texts, ProfileVisibility visibility);
  static QString body(const AppLocalizations& texts, ProfileVisibility visibility);
};
