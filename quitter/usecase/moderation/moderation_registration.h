#pragma once

#include "quitter/infrastructure/feature_registration.h"

// The moderation as the app shell sees it: its set-up and the screens of reporting, muting and
// the moderators' tools.
FeatureRegistration moderationRegistration();
