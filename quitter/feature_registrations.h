#pragma once

#include <vector>

#include "quitter/infrastructure/feature_registration.h"

// Every feature's registration in registry order: the features listed in quitter/CMakeLists.txt
// (the build generates this function from that list), then those still to come.
std::vector<FeatureRegistration> featureRegistrations();
