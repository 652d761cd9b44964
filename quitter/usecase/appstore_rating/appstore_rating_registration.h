#pragma once

#include "quitter/infrastructure/feature_registration.h"

// The rating prompt's place in the app: its services, the eligibility loaded at start-up, the
// quick review three seconds after launch and the rating sheet's gallery sample.
FeatureRegistration appstoreRatingRegistration();
