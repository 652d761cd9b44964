#pragma once

#include "quitter/infrastructure/feature_registration.h"

// The location feature as the app shell sees it: its set-up.
FeatureRegistration locationRegistration();
