#pragma once

// Puts the profiles' services in the registry: the avatar addresses for the common widgets and
// the app bar's avatar button.
void setupProfile();
