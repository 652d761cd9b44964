#pragma once

// Whether visual animations (page transitions, image fades) run. Off on the offscreen
// platform, where nobody watches and tests and screenshots want the final frame at once.
class Animations {
 public:
  static bool enabled();
  // Overrides the platform's default until the registry is reset.
  static void setEnabled(bool enabled);
};
