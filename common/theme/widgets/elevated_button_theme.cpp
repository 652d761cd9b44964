/*
 * Builds the filled button's style afresh at each call, with only the colours depending on the
 * theme.
 */
#include "common/theme/widgets/elevated_button_theme.h"

#include "common/fonts/fonts.h"

AppButtonStyle velmoraElevatedButton(bool isDark) {
  AppButtonStyle s;
  s.backgroundColor = isDark ? StateColor{QColor(0xFF45AF7D), QColor(0xFF505050)}
                             : StateColor{QColor(0xFF52D094), QColor(0xFFBDBDBD)};
  s.foregroundColor = {QColor(0xFFFFFFFF), QColor(0xFFFFFFFF)};
  // fromRgba keeps the alpha byte, here 0x3D, or 61 of 255 (about 24 percent); the QColor(QRgb)
  // constructor would ignore it and give opaque white.
  s.overlayColor = QColor::fromRgba(0x3DFFFFFF);
  // Full transparency is a set value, unlike an empty optional, which would leave the painter's
  // default shadow.
  s.shadowColor = QColor::fromRgba(0x00000000);
  s.elevation = 0.0;
  s.textStyle.family = Fonts::poppins();
  s.textStyle.weight = 500;
  s.textStyle.height = 1.3;
  s.textStyleColor = isDark ? StateColor{QColor(0xFF52D094), QColor(0xFF737373)}
                            : StateColor{QColor(0xFF2EA86D), QColor(0xFFFFFFFF)};
  return s;
}
