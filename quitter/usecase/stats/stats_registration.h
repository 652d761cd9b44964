#pragma once

#include "quitter/infrastructure/feature_registration.h"

// The quit figures as the app shell sees them: nothing to set up, no screens; other features use
// `velmora_feature_stats_api`.
FeatureRegistration statsRegistration();
