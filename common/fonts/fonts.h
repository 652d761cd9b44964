#pragma once

#include <QString>
#include <optional>

// The app's font family, withheld for the languages whose letters it lacks (Greek, Ukrainian),
// so their text falls back to the platform's font.
class Fonts {
 public:
  // Registers the fonts that ship in the app's resources (the brand family and the icon font);
  // false when one could not be loaded. Called once at start-up.
  static bool registerAppFonts();

  // The family unless the language chosen in the app (the registry's `AppLocale`) is one it
  // lacks; while the device's language is followed, or before there is an app locale, the family.
  static std::optional<QString> poppins();
};
