#include "quitter/usecase/cravings/breathe/calm_breathe_step_text_mapper.h"

#include <stdexcept>

#include "common/generated/app_localizations.h"

QString CalmBreatheStepTextMapper::getTitleFor(const AppLocalizations& texts, BreatheStep step) {
  switch (step) {
    case BreatheStep::idle: return texts.calm_breathe_exercise_step_ready();
    case BreatheStep::breatheIn: return texts.calm_breathe_exercise_step_breathe_in();
    case BreatheStep::breatheOut: return texts.calm_breathe_exercise_step_breathe_out();
    case BreatheStep::hold: return texts.calm_breathe_exercise_step_hold();
    case BreatheStep::finished: return texts.calm_breathe_exercise_step_well_done();
  }
  throw std::invalid_argument("Unknown breathe step");
}

QString CalmBreatheStepTextMapper::getInstructionFor(const AppLocalizations& texts,
                                                     BreatheStep step) {
  switch (step) {
    case BreatheStep::idle: return texts.calm_breathe_exercise_press_start_button();
    case BreatheStep::breatheIn: return texts.calm_breathe_inhale_step_explanation();
    case BreatheStep::breatheOut: return texts.calm_breathe_exhale_step_explanation();
    case BreatheStep::hold: return texts.calm_breathe_hold_step_explanation();
    case BreatheStep::finished: return texts.calm_breathe_exercise_finished_instruction();
  }
  throw std::invalid_argument("Unknown breathe step");
}
