#pragma once

#include <QString>

#include "quitter/usecase/cravings/breathe/breathe_step.h"

class AppLocalizations;

// The title and the instruction shown for each breathing step.
class CalmBreatheStepTextMapper {
 public:
  // Both throw std::invalid_argument ("Unknown breathe step") for a value outside the enum.
  static QString getTitleFor(const AppLocalizations& texts, BreatheStep step);
  static QString getInstructionFor(const AppLocalizations& texts, BreatheStep step);
};
