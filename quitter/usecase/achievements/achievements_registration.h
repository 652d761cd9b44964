#pragma once

#include "quitter/infrastructure/feature_registration.h"

// The achievements feature as the app shell sees it: the start-up load of the user's money
// goals and its screens (declared ahead of them: placeholder pages until they are built).
FeatureRegistration achievementsRegistration();
