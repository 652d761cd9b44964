#pragma once

// The crash-report keys set at start-up: the app language and the signed-in user.
class CrashlyticsKeysInitializer {
 public:
  void init() const;
};
