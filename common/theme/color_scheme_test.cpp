#include "common/theme/color_scheme.h"

#include <gtest/gtest.h>

#include "common/theme/hct.h"

namespace {

void expectNear(const QColor& actual, QRgb expected, int tolerance = 2) {
  const QColor e = QColor::fromRgb(expected);
  EXPECT_NEAR(actual.red(), e.red(), tolerance) << actual.name().toStdString();
  EXPECT_NEAR(actual.green(), e.green(), tolerance) << actual.name().toStdString();
  EXPECT_NEAR(actual.blue(), e.blue(), tolerance) << actual.name().toStdString();
}

// The published Material 3 baseline palettes come from the seed #6750A4 at chroma 48 (primary)
// and 4 (neutral).
TEST(HctTest, ReproducesTheBaselineTonalPalettes) {
  const double hue = Hct::fromColor(QColor(0x6750A4)).hue();
  const std::vector<std::pair<double, QRgb>> primary{
      {10, 0x21005D}, {20, 0x381E72}, {30, 0x4F378B}, {40, 0x6750A4}, {80, 0xD0BCFF},
      {90, 0xEADDFF}, {100, 0xFFFFFF}, {0, 0x000000}};
  for (const auto& [tone, rgb] : primary) expectNear(Hct::toColor(hue, 48, tone), rgb);
  const std::vector<std::pair<double, QRgb>> neutral{{10, 0x1C1B1F}, {90, 0xE6E1E5},
                                                     {99, 0xFFFBFE}};
  for (const auto& [tone, rgb] : neutral) expectNear(Hct::toColor(hue, 4, tone), rgb);
}

TEST(HctTest, RoundTripsColoursAndKeepsTone) {
  for (QRgb rgb : {0x52D094u, 0x2EA86Du, 0xFF0000u, 0x0000FFu, 0x777777u}) {
    const QColor c = QColor::fromRgb(rgb);
    const Hct hct = Hct::fromColor(c);
    expectNear(Hct::toColor(hct.hue(), hct.chroma(), hct.tone()), rgb, 1);
  }
  // A chroma beyond the gamut is reduced; the tone stays.
  for (double tone : {20.0, 50.0, 80.0}) {
    const QColor c = Hct::toColor(140.0, 200.0, tone);
    EXPECT_NEAR(Hct::fromColor(c).tone(), tone, 0.5);
  }
}

TEST(ColorSchemeTest, SeededSchemeKeepsTheSeedHueAndTones) {
  const QColor seed(0xFF52D094);
  const double seedHue = Hct::fromColor(seed).hue();
  struct Role {
    QColor ColorScheme::*role;
    double lightTone;
    double darkTone;
  };
  const std::vector<Role> roles{{&ColorScheme::primary, 40, 80},
                                {&ColorScheme::onPrimary, 100, 20},
                                {&ColorScheme::primaryContainer, 90, 30},
                                {&ColorScheme::surface, 98, 6},
                                {&ColorScheme::onSurface, 10, 90},
                                {&ColorScheme::outline, 50, 60}};
  const ColorScheme light = ColorScheme::fromSeed(seed, Brightness::light);
  const ColorScheme dark = ColorScheme::fromSeed(seed, Brightness::dark);
  EXPECT_EQ(dark.brightness, Brightness::dark);
  for (const Role& r : roles) {
    EXPECT_NEAR(Hct::fromColor(light.*r.role).tone(), r.lightTone, 0.6);
    EXPECT_NEAR(Hct::fromColor(dark.*r.role).tone(), r.darkTone, 0.6);
  }
  const Hct primary = Hct::fromColor(light.primary);
  EXPECT_NEAR(primary.hue(), seedHue, 2.0);
  EXPECT_NEAR(primary.chroma(), 36.0, 1.5);
}

}  // namespace
