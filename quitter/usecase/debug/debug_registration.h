#pragma once

#include "quitter/infrastructure/feature_registration.h"

// The developer tools as the app shell sees them: the developer menu (the screen frame's end
// drawer for privileged accounts) and the developer screens it opens.
FeatureRegistration debugRegistration();
