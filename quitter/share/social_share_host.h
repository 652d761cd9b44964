#pragma once

// Our native host's answer on "com.velmora/social_share": the desktop has no network apps to
// hand a picture to, so every network call answers false and the app falls back to the share
// sheet. Malformed calls are refused.
class SocialShareHost {
 public:
  static void install();
};
