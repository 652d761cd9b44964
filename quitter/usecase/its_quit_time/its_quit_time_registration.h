#pragma once

#include "quitter/infrastructure/feature_registration.h"

// The quit-time notice as the app shell sees it: its set-up.
FeatureRegistration itsQuitTimeRegistration();
