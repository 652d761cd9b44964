/*
 * Checks the renderer's image size, backdrop, collected texts, size bound and margins, using a
 * widget whose view is a single label. The margin cases call contentMargin directly and so need no
 * drawing.
 */
#include "widget_extension/host/widget_renderer.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace {

class FixedEntry : public TimelineEntry {
 public:
  QDateTime date() const override { return QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC); }
};

// The view ignores its entry and environment, so differences between tests come from the
// environment, the platform and this flag.
WidgetConfiguration labelled(bool marginsDisabled) {
  WidgetConfiguration configuration;
  configuration.kind = "label";
  configuration.contentMarginsDisabled = marginsDisabled;
  configuration.content = [](const TimelineEntry&, const WidgetEnvironment&) {
    return std::unique_ptr<QWidget>(new QLabel("hello"));
  };
  return configuration;
}

TEST(WidgetRendererTest, DrawsAtThePixelsOfThePlaceAndCollectsTheTexts) {
  // With accented false, a home screen family gets the white platter that the pixel check below
  // expects.
  const WidgetEnvironment environment{WidgetFamily::systemMedium, 3.0, {18, 0}, false};
  const auto rendering =
      WidgetRenderer::render(labelled(true), FixedEntry(), environment, WidgetPlatform::phone);
  ASSERT_TRUE(rendering);
  // 364 by 170 points at scale 3 make 1092 by 510 pixels.
  EXPECT_EQ(rendering->image.size(), QSize(364 * 3, 170 * 3));
  EXPECT_EQ(rendering->texts, QStringList{"hello"});
  // The platter, with the rounded corners left clear.
  EXPECT_EQ(rendering->image.pixelColor(546, 6), QColor(Qt::white));
  EXPECT_EQ(rendering->image.pixelColor(0, 0).alpha(), 0);
}

TEST(WidgetRendererTest, RefusesARenderLargerThanItsBound) {
  // At scale 20 the width would be 364 * 20 = 7280 pixels, above the bound of 4096; the height,
  // 3400, would pass by itself.
  const WidgetEnvironment environment{WidgetFamily::systemMedium, 20.0, {18, 0}, false};
  EXPECT_FALSE(
      WidgetRenderer::render(labelled(true), FixedEntry(), environment, WidgetPlatform::phone));
}

TEST(WidgetRendererTest, TheSystemsMarginsComeFromSeventeenUnlessTheWidgetTurnsThemOff) {
  const WidgetEnvironment home17{WidgetFamily::systemSmall, 3.0, {17, 0}, false};
  const WidgetEnvironment home16{WidgetFamily::systemSmall, 3.0, {16, 4}, false};
  // The version is new enough for margins here, so the expected 0 comes from the accessory family.
  const WidgetEnvironment lock17{WidgetFamily::accessoryCircular, 3.0, {17, 0}, false};
  EXPECT_EQ(WidgetRenderer::contentMargin(labelled(false), home17, WidgetPlatform::phone), 16);
  EXPECT_EQ(WidgetRenderer::contentMargin(labelled(true), home17, WidgetPlatform::phone), 0);
  EXPECT_EQ(WidgetRenderer::contentMargin(labelled(false), home16, WidgetPlatform::phone), 0);
  EXPECT_EQ(WidgetRenderer::contentMargin(labelled(false), lock17, WidgetPlatform::phone), 0);
}

}  // namespace
