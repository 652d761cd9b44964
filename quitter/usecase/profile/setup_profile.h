#pragma once

// Puts the profiles' services in the registry: the avatar addresses for the common widgets, the
// app bar's avatar button, the own profile's requests and the avatar's use
// cases.
void setupProfile();
