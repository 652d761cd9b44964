/*
 * Builds the keyboard's categories by walking fixed code point ranges and keeping what ICU calls
 * an emoji. The ranges are deliberately generous: unassigned or text-style code points within them
 * are dropped by isKeyboardEmoji, so the exact contents depend on the ICU data in use. The result
 * is built once and shared by later callers.
 */
#include "quitter/usecase/community/ui/emoji_catalogue.h"

#include <unicode/uchar.h>

#include <QSet>

namespace {

struct EmojiRange {
  // Both ends belong to the range.
  char32_t first;
  char32_t last;
};

struct EmojiCategorySpec {
  const char* name;
  const char* icon;
  QList<EmojiRange> ranges;
};

bool isKeyboardEmoji(char32_t codePoint) {
  const auto c = static_cast<UChar32>(codePoint);
  return u_hasBinaryProperty(c, UCHAR_EMOJI_PRESENTATION) &&
         !u_hasBinaryProperty(c, UCHAR_EMOJI_MODIFIER) &&
         !u_hasBinaryProperty(c, UCHAR_REGIONAL_INDICATOR);
}

QList<EmojiCatalogue::Category> buildEmojiCategories() {
  const QList<EmojiCategorySpec> specs = {
      {"smileys", "insert_emoticon", {{0x1F600, 0x1F64F}, {0x1F910, 0x1F92F}, {0x1F970, 0x1F97F},
                           {0x1F9D0, 0x1F9DF}, {0x1F440, 0x1F450}, {0x1F466, 0x1F4A9}}},
      {"animals", "pets", {{0x1F400, 0x1F43F}, {0x1F980, 0x1F9AF}, {0x1F330, 0x1F344},
                           {0x1F490, 0x1F4AE}}},
      {"food", "fastfood", {{0x1F345, 0x1F37F}, {0x1F950, 0x1F96F}, {0x1F9C0, 0x1F9CF}}},
      {"activities", "directions_run", {{0x1F380, 0x1F3FF}, {0x1F93A, 0x1F94F}, {0x26BD, 0x26BE}}},
      {"travel", "directions_car", {{0x1F680, 0x1F6FF}, {0x1F300, 0x1F32F}, {0x26F0, 0x26FF}}},
      {"objects", "lightbulb_outline", {{0x1F4AF, 0x1F5FF}, {0x231A, 0x23FF}, {0x1FA70, 0x1FAFF}}},
      {"symbols", "favorite", {{0x2600, 0x27BF}, {0x2B00, 0x2BFF}, {0x1F7E0, 0x1F7FF}}},
  };
  QList<EmojiCatalogue::Category> categories;
  // Ranges overlap, so the order of the specs decides. For example 0x1F490 to 0x1F4A9 lies in both
  // "smileys" and "animals"; the former comes first and keeps them, leaving "animals" 0x1F4AA to
  // 0x1F4AE from that range.
  QSet<char32_t> placed;
  for (const EmojiCategorySpec& spec : specs) {
    EmojiCatalogue::Category category{QString::fromLatin1(spec.name), QString::fromLatin1(spec.icon), {}};
    for (const EmojiRange& range : spec.ranges) {
      for (char32_t c = range.first; c <= range.last; ++c) {
        if (!isKeyboardEmoji(c) || placed.contains(c)) continue;
        placed.insert(c);
        // Code points above 0xFFFF take two QChars, so the string is made from the whole code
        // point and its size() may be 2.
        category.emojis << QString::fromUcs4(&c, 1);
      }
    }
    categories << category;
  }
  return categories;
}

}  // namespace

const QList<EmojiCatalogue::Category>& EmojiCatalogue::categories() {
  // Built on the first call; the returned reference stays valid until the program ends.
  static const QList<Category> all = buildEmojiCategories();
  return all;
}
