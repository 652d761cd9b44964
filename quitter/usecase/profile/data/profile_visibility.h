#pragma once

// Who may see the overall progress on the user's public profile. (`private` and `public` are
// C++ words: the two carry an underscore.)
enum class ProfileVisibility { private_, public_, buddies };
