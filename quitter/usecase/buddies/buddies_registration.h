#pragma once

#include "quitter/infrastructure/feature_registration.h"

// The buddies as the app shell sees them.
FeatureRegistration buddiesRegistration();
