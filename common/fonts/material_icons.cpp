#include "common/fonts/material_icons.h"

#include <QDebug>
#include <QHash>

#include "common/common_log.h"

QString MaterialIcons::glyph(char32_t codePoint) {
  // Icon-set code point → this font's code point.
  static const QHash<char32_t, char32_t> kGlyphs{
      {0xE092, 0xE5C4},  // arrow_back
      {0xE093, 0xE5E0},  // arrow_back_ios
      {0xE09C, 0xE5E1},  // arrow_forward_ios
      {0xE16A, 0xE5CD},  // close
      {0xE3DC, 0xE5D2},  // menu
      {0xE41D, 0xE409},  // navigate_next
      {0xE6BD, 0xE8F4},  // visibility
      {0xE6BE, 0xE8F5},  // visibility_off
      {0xF237, 0xE7F5},  // notifications_outlined: the font's outlined bell, notifications_none
  };
  const auto it = kGlyphs.constFind(codePoint);
  if (it == kGlyphs.constEnd()) {
    qCWarning(lcFonts) << "No Material icon for the code point" << Qt::hex << quint32(codePoint);
    return {};
  }
  const char32_t glyph = *it;
  return QString::fromUcs4(&glyph, 1);
}
