/*
 * Builds the style of text buttons, taking the label colours from the outlined buttons so both
 * kinds match.
 */
#include "common/theme/widgets/text_button_theme.h"

#include "common/fonts/fonts.h"
#include "common/theme/widgets/outlined_button_theme.h"

AppButtonStyle velmoraTextButton(bool isDark) {
  AppButtonStyle s;
  s.foregroundColor = buttonForegroundColor(isDark);
  // Zero is a set value here, whereas the outlined style leaves the elevation empty.
  s.elevation = 0.0;
  s.textStyle.family = Fonts::poppins();
  s.textStyle.weight = 500;
  return s;
}
