#pragma once

#include <QString>

// The Material icon font. Screens name icons by the code points of the mobile toolkit's icon
// set; this font numbers its glyphs differently, so `glyph` translates.
class MaterialIcons {
 public:
  static QString family() { return QStringLiteral("Material Icons"); }
  // The text that draws the icon in `family()`; empty (and a warning) for an unknown code point.
  static QString glyph(char32_t codePoint);
};
