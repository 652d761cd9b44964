#pragma once

#include "quitter/infrastructure/feature_registration.h"

// The health feature as the app shell sees it: its screens (declared ahead of them: placeholder
// pages until they are built).
FeatureRegistration healthRegistration();
