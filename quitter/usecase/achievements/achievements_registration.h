#pragma once

#include "quitter/infrastructure/feature_registration.h"

// The achievements as the app shell sees them: set-up, start-up load, screens and route answers.
FeatureRegistration achievementsRegistration();
