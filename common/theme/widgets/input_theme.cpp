/*
 * Sets fonts and colours for outlined input fields; sizes, padding and flags keep the struct's
 * defaults.
 */
#include "common/theme/widgets/input_theme.h"

#include "common/fonts/fonts.h"

InputDecorationThemeData velmoraInputTheme(bool isDark) {
  InputDecorationThemeData t;
  t.labelStyle.family = Fonts::poppins();
  t.labelStyle.weight = 500;
  // The dark label is white at alpha 0x99, 153 of 255 or 60 percent, which needs fromRgba to
  // survive.
  t.labelStyle.color = isDark ? QColor::fromRgba(0x99FFFFFF) : QColor(0xFF616161);
  t.floatingLabelStyle.family = Fonts::poppins();
  t.floatingLabelStyle.weight = 500;
  t.floatingLabelStyle.color = isDark ? QColor(0xFF52D094) : QColor(0xFF2EA86D);
  t.borderColor = isDark ? QColor(0xFF383838) : QColor(0xFFDBDBDB);
  // Both remaining borders copy colours set above, so these lines must stay after them; the
  // focused border matches the floating label.
  t.enabledBorderColor = t.borderColor;
  t.focusedBorderColor = t.floatingLabelStyle.color.value();
  return t;
}
