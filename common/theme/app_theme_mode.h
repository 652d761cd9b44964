#pragma once

class AppLocalizations;
class QString;

// The user's theme choice, stored by position.
enum class AppTheme { system = 0, light = 1, dark = 2 };

// The theme mode the app applies.
enum class ThemeMode { system, light, dark };

// The name of the choice in the settings. Throws std::invalid_argument("Unknown app theme") for a
// value outside the enumeration.
QString getDisplayText(AppTheme theme, const AppLocalizations& localizations);
