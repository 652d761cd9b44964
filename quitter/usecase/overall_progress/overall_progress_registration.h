#pragma once

#include "quitter/infrastructure/feature_registration.h"

// The overall-progress feature as the app shell sees it: its projection screen.
FeatureRegistration overallProgressRegistration();
