#pragma once

#include <QColor>

#include "common/theme/app_text_style.h"

// Outlined input fields: a 1-pixel line inside the edge, corners of 16, a gap of 4 around a
// floating label; dense, 16 of padding on every side, not filled.
struct InputDecorationThemeData {
  AppTextStyle labelStyle;
  AppTextStyle floatingLabelStyle;
  bool floatingLabelAlignedToStart = true;
  bool dense = true;
  bool filled = false;
  double contentPadding = 16.0;
  QColor borderColor;
  QColor enabledBorderColor;
  QColor focusedBorderColor;
  double borderWidth = 1.0;
  double borderRadius = 16.0;
  double gapPadding = 4.0;
};

InputDecorationThemeData velmoraInputTheme(bool isDark);
