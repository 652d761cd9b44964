#pragma once

#include "quitter/infrastructure/feature_registration.h"

// The health improvements as the app shell sees them: set-up, screens and route answers.
FeatureRegistration healthRegistration();
