#pragma once

#include "quitter/infrastructure/feature_registration.h"

// The special days as the app shell sees them: set-up and the greeting screen.
FeatureRegistration specialdaysRegistration();
