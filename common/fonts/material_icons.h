#pragma once

#include <QString>
#include <QStringList>

// The Material icon font. Icons are named as in the icon set ("arrow_back_ios"), which is also
// the ligature that draws them in this font. Screens that name an icon by its code point in the
// mobile toolkit's icon set go through `glyph(char32_t)`: that set numbers its icons differently,
// and its outlined and rounded variants draw here in the font's one style.
class MaterialIcons {
 public:
  static QString family() { return QStringLiteral("Material Icons"); }
  // The text that draws the icon `name` in `family()`; empty (and a warning) for a name not mapped.
  static QString glyph(const QString& name);
  // The same for a code point of the toolkit's icon set.
  static QString glyph(char32_t codePoint);
  // The icon a toolkit code point stands for; empty when it is not mapped.
  static QString nameOf(char32_t codePoint);
  // Every icon name that `glyph` knows, sorted.
  static QStringList names();
};
