#include "common/fonts/fonts.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGuiApplication>
#include <QRawFont>
#include <QSet>
#include <fontconfig/fontconfig.h>

#include "common/theme/app_text_style.h"
#include "testing/qt_printers.h"
#include "testing/text_image.h"

namespace {

// The font that draws `text` (one word of one script), after the fallbacks were chosen; none
// when several do.
QRawFont fontDrawing(const QString& text, const QFont& font) {
  const QList<QGlyphRun> runs = glyphRunsOf(text, font);
  return runs.size() == 1 ? runs.first().rawFont() : QRawFont();
}

qint64 bodyInk(const QString& text, const QFont& font) { return inkOf(text, font, {400, 80}); }

QFont bodyFont(int weight) {
  QFont font = QGuiApplication::font();
  font.setPixelSize(20);
  font.setWeight(static_cast<QFont::Weight>(weight));
  return font;
}

class FontsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Fonts::registerAppFonts()); }
};

TEST_F(FontsTest, TheApplicationFontIsTheBodyFamily) {
  EXPECT_EQ(QGuiApplication::font().families(), Fonts::bodyFamilies());
  EXPECT_EQ(QFontInfo(bodyFont(400)).family(), "Noto Sans");
}

// The body slots and bold spans ask for 300, 400, 500 and 600: each is a face of its own, at
// the normal width, and a heavier one draws darker.
TEST_F(FontsTest, EveryBodyWeightHasItsOwnFace) {
  const QString sample = "Smoke-free for 27 days";
  qint64 lighterInk = 0;
  for (const int weight : {300, 400, 500, 600, 700}) {
    SCOPED_TRACE(weight);
    const QFont font = bodyFont(weight);
    const QRawFont drawing = fontDrawing(sample, font);
    EXPECT_EQ(drawing.familyName(), "Noto Sans");
    EXPECT_EQ(drawing.weight(), weight);
    EXPECT_FALSE(QFontInfo(font).styleName().contains("Condensed"))
        << QFontInfo(font).styleName().toStdString();
    const qint64 ink = bodyInk(sample, font);
    EXPECT_GT(ink, lighterInk);
    lighterInk = ink;
  }
}

// The widths of the system's faces of `family` in a font configuration (the current one for
// none), one entry per face; the app's own fonts are not among them.
QList<int> systemFaceWidths(FcConfig* config, const char* family) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
  FcObjectSet* objects = FcObjectSetBuild(FC_WIDTH, FC_FILE, nullptr);
  FcFontSet* system = FcConfigGetFonts(config, FcSetSystem);
  FcFontSet* faces = FcFontSetList(config, &system, 1, pattern, objects);
  QList<int> widths;
  for (int i = 0; faces && i < faces->nfont; ++i) {
    int width = 0;
    FcPatternGetInteger(faces->fonts[i], FC_WIDTH, 0, &width);
    widths.append(width);
  }
  if (faces) FcFontSetDestroy(faces);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  return widths;
}

// The system has condensed faces of the body family and the icon font; the app's font
// configuration leaves out both (it draws its own icon font).
TEST_F(FontsTest, TheSystemsOtherWidthsAndIconFontAreLeftOut) {
  FcConfig* system = FcInitLoadConfigAndFonts();
  ASSERT_NE(system, nullptr);
  const QList<int> systemWidths = systemFaceWidths(system, "Noto Sans");
  const QList<int> systemIcons = systemFaceWidths(system, "Material Icons");
  FcConfigDestroy(system);
  ASSERT_TRUE(systemWidths.contains(FC_WIDTH_CONDENSED)) << "fonts-noto-extra is installed";
  ASSERT_FALSE(systemIcons.isEmpty()) << "fonts-material-design-icons-iconfont is installed";
  const QList<int> widths = systemFaceWidths(nullptr, "Noto Sans");
  EXPECT_FALSE(widths.isEmpty());
  EXPECT_EQ(QSet<int>(widths.begin(), widths.end()), QSet<int>{FC_WIDTH_NORMAL});
  EXPECT_TRUE(systemFaceWidths(nullptr, "Material Icons").isEmpty());
  EXPECT_EQ(QRawFont::fromFont(QFont("Material Icons")).familyName(), "Material Icons")
      << "the app's own";
}

// Text of the catalogue's languages finds a body face with a medium weight apart from regular.
TEST_F(FontsTest, EveryScriptOfTheCatalogueHasAMediumWeight) {
  const struct {
    const char* script;
    QString sample;
    QString family;
  } cases[] = {
      {"Latin", "Rauchfrei", "Noto Sans"},
      {"Greek", "κάπνισμα", "Noto Sans"},
      {"Cyrillic", "куріння", "Noto Sans"},
      {"Arabic", "تدخين", "Noto Sans Arabic"},
      {"Hebrew", "עישון", "Noto Sans Hebrew"},
      {"Devanagari", "धूम्रपान", "Noto Sans Devanagari"},
      {"Thai", "ปลอดบุหรี่", "Noto Sans Thai"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    const QRawFont regular = fontDrawing(c.sample, bodyFont(400));
    const QRawFont medium = fontDrawing(c.sample, bodyFont(500));
    EXPECT_EQ(regular.familyName(), c.family);
    EXPECT_EQ(medium.familyName(), c.family);
    EXPECT_EQ(regular.weight(), 400);
    EXPECT_EQ(medium.weight(), 500);
    EXPECT_GT(bodyInk(c.sample, bodyFont(500)), bodyInk(c.sample, bodyFont(400)));
  }
}

// Titles in the brand family: its letters where it has them, the body family's elsewhere.
TEST_F(FontsTest, TheBrandFamilyFallsBackToTheBodyFamily) {
  AppTextStyle title;
  title.family = "Poppins";
  title.weight = 500;
  title.size = 20;
  const QFont font = title.font(QGuiApplication::font(), 1.0);
  EXPECT_EQ(fontDrawing("Progress", font).familyName(), "Poppins");
  const QRawFont arabic = fontDrawing("تدخين", font);
  EXPECT_EQ(arabic.familyName(), "Noto Sans Arabic");
  EXPECT_EQ(arabic.weight(), 500);
}

// A text of a script with a body family of its own is drawn in that family from its first letter
// on, its spaces and commas included; other texts keep the body families in order.
TEST(FontsBodyFamilyForTest, NamesTheFamilyOfTheFirstLettersScript) {
  const QList<QPair<QString, std::optional<QString>>> cases{
      {QStringLiteral("हिन्दी, हिंदी"), QStringLiteral("Noto Sans Devanagari")},
      {QStringLiteral("العربية"), QStringLiteral("Noto Sans Arabic")},
      {QStringLiteral("(עברית)"), QStringLiteral("Noto Sans Hebrew")},
      {QStringLiteral("ไทย"), QStringLiteral("Noto Sans Thai")},
      {QStringLiteral("Deutsch"), std::nullopt},
      {QStringLiteral("Ελληνικά"), std::nullopt},
      {QStringLiteral("简体中文"), std::nullopt},
      {QStringLiteral("12, 34"), std::nullopt},
  };
  for (const auto& [text, family] : cases) {
    EXPECT_EQ(Fonts::bodyFamilyFor(text), family) << text.toStdString();
  }
}

}  // namespace
