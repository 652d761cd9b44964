#pragma once

#include "quitter/infrastructure/feature_registration.h"

// The settings feature as the app shell sees it: its set-up, start-up loads and screens.
FeatureRegistration settingsRegistration();
