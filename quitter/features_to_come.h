#pragma once

#include <vector>

#include "quitter/infrastructure/feature_registration.h"

// The features that have no folder yet, as far as others already rely on them: the screens
// routes lead to and the stores start-up loads. When a feature's folder arrives, its entry
// moves into the feature's own registration.
std::vector<FeatureRegistration> featuresToCome();
