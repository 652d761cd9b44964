#pragma once

#include "quitter/infrastructure/feature_registration.h"

// The profiles as the app shell sees them.
FeatureRegistration profileRegistration();
