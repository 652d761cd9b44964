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

  // The family when it serves the app's language (or no language was given yet), else none.
  static std::optional<QString> poppins();
  static void setAppLocaleCode(const QString& code);
  // Forgets the last language: the family applies until the app reports the new one.
  static void clearAppLocaleCode();
};
