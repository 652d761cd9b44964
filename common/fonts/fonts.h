#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The app's fonts: the brand family, withheld for the languages whose letters it lacks (Greek,
// Ukrainian), and the body family that the platform's default font stands for.
class Fonts {
 public:
  // Registers the fonts that ship in the app's resources (the brand family and the icon font)
  // and makes the body family the application's font; false when a resource font could not be
  // loaded. Called once at start-up.
  static bool registerAppFonts();

  // The body text: Noto Sans (every weight; Latin, Greek and Cyrillic), then the Noto families of
  // the other scripts of the catalogue's languages, then the colour emojis. Other scripts (CJK)
  // fall back to the system.
  static QStringList bodyFamilies();
  // The body family of the script of the text's first letter where that script has one of its
  // own (Arabic, Hebrew, Devanagari, Thai), so that a text in that script, its spaces and
  // punctuation included, is shaped by one font; none otherwise.
  static std::optional<QString> bodyFamilyFor(const QString& text);

  // The family unless the language chosen in the app (the registry's `AppLocale`) is one it
  // lacks; while the device's language is followed, or before there is an app locale, the family.
  static std::optional<QString> poppins();
};
