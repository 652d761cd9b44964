#pragma once

#include <QString>

#include "quitter/usecase/profile/data/profile_visibility.h"

// The back end's spellings of the visibilities.
class ProfileVisibilityApiMapper {
 public:
  static QString toApiValue(ProfileVisibility visibility);
  // Exact; any other text throws std::invalid_argument ("Unknown profile visibility api value: ").
  static ProfileVisibility fromApiValue(const QString& text);
};
