#include "common/fonts/material_icons.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QRawFont>

#include "common/fonts/fonts.h"
#include "testing/text_image.h"

namespace {

QFont iconFont() {
  QFont font(MaterialIcons::family());
  font.setPixelSize(48);
  return font;
}

// The glyph the font's own ligature for `name` draws, or 0 when the name is no single glyph.
quint32 ligatureOf(const QString& name, const QFont& font) {
  const QList<QGlyphRun> runs = glyphRunsOf(name, font);
  if (runs.size() != 1 || runs.first().glyphIndexes().size() != 1) return 0;
  return runs.first().glyphIndexes().first();
}

class MaterialIconsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Fonts::registerAppFonts()); }
};

// Each name draws a glyph of the icon font, and the very glyph that the font itself gives that
// name: a name paired with the wrong code point draws another icon and fails here.
TEST_F(MaterialIconsTest, EveryMappedNameDrawsTheFontsIconOfThatName) {
  const QFont font = iconFont();
  const QRawFont raw = QRawFont::fromFont(font);
  ASSERT_EQ(raw.familyName(), MaterialIcons::family());
  const QFontMetrics metrics(font);
  ASSERT_GE(MaterialIcons::names().size(), 60);
  for (const QString& name : MaterialIcons::names()) {
    SCOPED_TRACE(name.toStdString());
    const QString glyph = MaterialIcons::glyph(name);
    ASSERT_EQ(glyph.size(), 1);
    EXPECT_TRUE(metrics.inFont(glyph.front()));
    const QList<quint32> indexes = raw.glyphIndexesForString(glyph);
    ASSERT_EQ(indexes.size(), 1);
    EXPECT_NE(indexes.first(), 0u);
    EXPECT_EQ(ligatureOf(name, font), indexes.first());
    // More than a speck: at least twenty pixels of full ink.
    EXPECT_GT(inkOf(glyph, font, {64, 64}), 20 * 255);
  }
}

// The code points by which the screens name their icons (the toolkit's icon set, its outlined
// and rounded variants included).
TEST_F(MaterialIconsTest, EveryToolkitCodePointTheScreensUseHasAnIcon) {
  const char32_t used[] = {
      0xE047, 0xE092, 0xE093, 0xE09C, 0xE155, 0xE15F, 0xE16A, 0xE190, 0xE1B9, 0xE1BB, 0xE1CB, 0xE1F6,
      0xE21A, 0xE2CB, 0xE366, 0xE380, 0xE3DB, 0xE3DC, 0xE404, 0xE41D, 0xE450, 0xE457, 0xE47C,
      0xE48E, 0xE497, 0xE4A3, 0xE4AA, 0xE547, 0xE556, 0xE593, 0xE63F, 0xE692, 0xE6BD, 0xE6BE, 0xE6DD,
      0xEEF7, 0xEF02, 0xEF1E, 0xF0D9, 0xF120, 0xF193, 0xF237, 0xF26A, 0xF2D0, 0xF36E, 0xF379,
      0xF4AA, 0xF4B2, 0xF4C7, 0xF888, 0xF00A0, 0xF055D, 0xF05D3};
  const QStringList names = MaterialIcons::names();
  for (const char32_t codePoint : used) {
    SCOPED_TRACE(QString::number(codePoint, 16).toStdString());
    EXPECT_TRUE(names.contains(MaterialIcons::nameOf(codePoint)));
    EXPECT_EQ(MaterialIcons::glyph(codePoint), MaterialIcons::glyph(MaterialIcons::nameOf(codePoint)));
  }
}

TEST_F(MaterialIconsTest, AnUnknownIconDrawsNothing) {
  EXPECT_TRUE(MaterialIcons::glyph(QStringLiteral("no_such_icon")).isEmpty());
  EXPECT_TRUE(MaterialIcons::glyph(char32_t{0xE000}).isEmpty());
  EXPECT_TRUE(MaterialIcons::nameOf(0xE000).isEmpty());
}

}  // namespace
