/*
 * Builds the style of bordered buttons and the label colours they share with text buttons.
 */
#include "common/theme/widgets/outlined_button_theme.h"

#include "common/fonts/fonts.h"

// velmoraTextButton calls this too, so a colour changed here changes both kinds of button.
StateColor buttonForegroundColor(bool isDark) {
  return isDark ? StateColor{QColor(0xFF52D094), QColor(0xFF737373)}
                : StateColor{QColor(0xFF2EA86D), QColor(0xFFBDBDBD)};
}

AppButtonStyle velmoraOutlinedButton(bool isDark) {
  // Background, overlay, shadow and elevation stay empty, which leaves them to the painter's
  // defaults.
  AppButtonStyle s;
  s.foregroundColor = buttonForegroundColor(isDark);
  s.side = BorderSide{isDark ? QColor(0xFF383838) : QColor(0xFFDBDBDB), 1.0};
  s.textStyle.family = Fonts::poppins();
  s.textStyle.weight = 500;
  s.textStyle.height = 1.3;
  return s;
}
