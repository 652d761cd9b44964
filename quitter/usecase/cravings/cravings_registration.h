#pragma once

#include "quitter/infrastructure/feature_registration.h"

// The quit tools as the app shell sees them: the cravings hub, the breathing exercise, the
// quitlines, the tips of the day and the Dutch call-back form.
FeatureRegistration cravingsRegistration();
