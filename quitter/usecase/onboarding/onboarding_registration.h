#pragma once

#include "quitter/infrastructure/feature_registration.h"

// The onboarding feature as the app shell sees it: the welcome screen, the questionnaire and the
// notification screen.
FeatureRegistration onboardingRegistration();
