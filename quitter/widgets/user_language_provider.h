#pragma once

#include <QString>

// The language the user reads the app in.
class UserLanguageProvider {
 public:
  virtual ~UserLanguageProvider() = default;
  // The language chosen in the app's settings, else the platform's locale name.
  virtual QString language() const;
};
