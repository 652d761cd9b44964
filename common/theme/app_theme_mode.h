#pragma once

// The user's theme choice, stored by position.
enum class AppTheme { system = 0, light = 1, dark = 2 };

// The theme mode the app applies.
enum class ThemeMode { system, light, dark };
