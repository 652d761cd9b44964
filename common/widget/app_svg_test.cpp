/*
 * Exercises the way from an SVG asset to pixels: the shared byte cache, the ".vec" names, the
 * widget's sizing and tint, the rendering to PNG and the fitting arithmetic under it. Some tests
 * use real assets, others small generated SVGs whose solid fill makes the drawn area exact. The
 * cache is shared by the whole process, so a test that expects an asset not to be cached depends
 * on what ran before it.
 */
#include "common/widget/app_svg.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "common/assets/common_assets.h"
#include "common/widget/box_fit.h"
#include "common/widget/cached_asset_bytes_loader.h"
#include "common/widget/preloaded_picture_info.h"
#include "common/widget/svg_manager.h"
#include "testing/wait_for_task.h"
#include "testing/widget_image.h"

namespace {

// Each path here has to exist with ".vec" added and must not exist as written.
const char* const kAssets[] = {
    "packages/common/assets/home/calendar.svg",
    "packages/common/assets/home/heart.svg",
    "packages/common/assets/home/cup.svg",
    "packages/common/assets/settings/cloud_backup/empty_state.svg",
    "packages/common/assets/download_mobile_app/app-store-en.svg",
    "packages/common/assets/download_mobile_app/google-play-en.svg",
    "packages/common/assets/download_mobile_app/install-mobile-app-qr-code.svg",
    "packages/common/assets/logo/velmora_logo.svg",
};

// The first arg() replaces every %1, so one number sets the size, the view box and the rectangle;
// the fill then goes into %2.
QByteArray squareSvg(int side, const char* fill = "#FF0000") {
  return QStringLiteral(
             "<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%1' viewBox='0 0 %1 %1'>"
             "<rect x='0' y='0' width='%1' height='%1' fill='%2'/></svg>")
      .arg(side)
      .arg(QLatin1String(fill))
      .toUtf8();
}

QByteArray wideSvg() {
  return "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='100' viewBox='0 0 400 100'>"
         "<rect x='0' y='0' width='400' height='100' fill='#0000FF'/></svg>";
}

// Runs first in this file: no other test reads the Google Play badge through the cache.
TEST(AppSvgTest, WidgetsOfOneAssetShareOneLoad) {
  const QString asset = "packages/common/assets/download_mobile_app/google-play-en.svg";
  const QString vec = AppSvg::vecAssetPath(asset);
  // The test proves nothing on a warm cache, so it stops here if something has already read the
  // badge.
  ASSERT_FALSE(CachedAssetBytesLoader::isCached(vec));
  AppSvg first(vec, {});
  AppSvg second(vec, {});
  EXPECT_TRUE(first.isLoaded());
  EXPECT_TRUE(second.isLoaded());
  EXPECT_TRUE(CachedAssetBytesLoader::isCached(vec));
  const QByteArray a = CachedAssetBytesLoader(vec).loadBytesNow();
  const QByteArray b = CachedAssetBytesLoader(vec).loadBytesNow();
  // Being shared means that both arrays point at one buffer; merely equal contents would also pass
  // if the file were read twice.
  EXPECT_TRUE(a.isSharedWith(b));
}

TEST(AppSvgTest, EveryAssetIsReadUnderItsVecNameOnly) {
  initCommonAssets();
  for (const char* asset : kAssets) {
    SCOPED_TRACE(asset);
    const QString path = QString::fromLatin1(asset);
    EXPECT_FALSE(QFile::exists(":/" + path));
    QFile vec(":/" + AppSvg::vecAssetPath(path));
    ASSERT_TRUE(vec.open(QIODevice::ReadOnly));
    QSvgRenderer renderer(vec.readAll());
    EXPECT_TRUE(renderer.isValid());
    EXPECT_FALSE(renderer.defaultSize().isEmpty());
  }
  // The ".vec" naming does not extend to this PNG, which is found under its plain name.
  EXPECT_FALSE(QImage(":/packages/common/assets/chat/avatar.png").isNull());
}

TEST(AppSvgTest, AssetWidgetReadsTheVecFile) {
  AppSvg* svg = AppSvg::asset("packages/common/assets/home/heart.svg", {.height = 20});
  // The widget has no parent to delete it, so the test owns it.
  std::unique_ptr<AppSvg> owner(svg);
  EXPECT_EQ(svg->assetPath(), "packages/common/assets/home/heart.svg.vec");
  EXPECT_TRUE(svg->isLoaded());
  // 48 × 48: the width follows the height.
  EXPECT_EQ(svg->sizeHint(), QSize(20, 20));
  std::unique_ptr<AppSvg> missing(AppSvg::asset("packages/common/assets/home/nothing.svg"));
  EXPECT_FALSE(missing->isLoaded());
}

TEST(AppSvgTest, ColourFilterTintsTheShapes) {
  std::unique_ptr<AppSvg> svg(AppSvg::asset(
      "packages/common/assets/home/cup.svg",
      {.width = 48, .height = 48, .colorFilter = SvgColorFilter{QColor(0xFF0000FF)}}));
  svg->resize(48, 48);
  const QImage image = widgetImage(*svg);
  int opaque = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // Partly covered pixels, such as those on smoothed edges, are left out; only full coverage
      // has to give the exact filter colour.
      if (c.alpha() < 255) continue;
      ++opaque;
      EXPECT_EQ(c.rgb(), 0xFF0000FFu);
    }
  }
  // Without this, an image with nothing drawn would pass, since the loop would have compared no
  // pixel.
  EXPECT_GT(opaque, 200);
}

TEST(PreloadedPictureInfoTest, SquarePictureInAWideBoxIsCentred) {
  PreloadedPictureInfo widget(PictureInfo::fromBytes(squareSvg(10)), 200, 100);
  EXPECT_EQ(widget.size(), QSize(200, 100));
  // Height limits the scale: 10 by 10 grows to 100 by 100, leaving (200 - 100) / 2 = 50 on each
  // side.
  EXPECT_EQ(drawnArea(widgetImage(widget), 0), QRect(50, 0, 100, 100));
}

TEST(SvgManagerTest, RendersContainedAndCentredOnWhite) {
  struct Case {
    const char* name;
    QByteArray svg;
    QRect drawn;
  };
  // The PNG is 1000 by 500. The 48 square grows to 500 and starts at (1000 - 500) / 2 = 250; the
  // 400 by 100 picture grows by 2.5 to 1000 by 250 and starts at (500 - 250) / 2 = 125.
  const std::vector<Case> cases{
      {"square", squareSvg(48), QRect(250, 0, 500, 500)},
      {"wide", wideSvg(), QRect(0, 125, 1000, 250)},
      {"empty", {}, QRect()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PictureInfo picture;
    // A null rectangle marks the empty case, whose bytes are never parsed; the picture just gets
    // an empty size, and the PNG must still come out at full size and white.
    if (c.drawn.isNull()) {
      picture.size = QSizeF();
    } else {
      picture = PictureInfo::fromBytes(c.svg);
    }
    const QImage png = QImage::fromData(SvgManager::renderPictureToPng(picture), "PNG");
    ASSERT_EQ(png.size(), QSize(1000, 500));
    EXPECT_EQ(png.pixel(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(drawnArea(png.convertToFormat(QImage::Format_ARGB32), 0xFFFFFFFF), c.drawn);
  }
}

TEST(SvgManagerTest, RendersAnAssetAndReportsAMissingOne) {
  SvgManager manager;
  const QImage png = QImage::fromData(
      waitForTask(manager.renderToPng("packages/common/assets/home/calendar.svg")), "PNG");
  ASSERT_EQ(png.size(), QSize(1000, 500));
  const QRect drawn = drawnArea(png.convertToFormat(QImage::Format_ARGB32), 0xFFFFFFFF);
  // A 48 × 48 icon: inside the centred 500 × 500 square.
  EXPECT_TRUE(QRect(250, 0, 500, 500).contains(drawn));
  // Being inside the square is not enough, as a tiny drawing would be too; the width shows that
  // the icon was scaled up.
  EXPECT_GT(drawn.width(), 300);
  EXPECT_THROW(waitForTask(manager.renderToPng("packages/common/assets/home/nothing.svg")),
               AssetNotFound);
}

TEST(SvgManagerTest, PrecachingWarmsTheCacheAndSwallowsFailures) {
  SvgManager manager;
  const QString asset = "packages/common/assets/settings/cloud_backup/empty_state.svg";
  waitForTask(manager.precachePicture(asset));
  EXPECT_TRUE(CachedAssetBytesLoader::isCached(AppSvg::vecAssetPath(asset)));
  // A missing asset must neither throw here, unlike in renderToPng, nor leave an entry in the
  // cache.
  EXPECT_NO_THROW(waitForTask(manager.precachePicture("packages/common/assets/none.svg")));
  EXPECT_FALSE(CachedAssetBytesLoader::isCached("packages/common/assets/none.svg.vec"));
  const PictureInfo info = waitForTask(loadSvgPictureInfo(asset));
  EXPECT_EQ(info.size, QSizeF(240, 192));
}

TEST(BoxFitTest, PlacesPicturesInTheBox) {
  const QRectF box(0, 0, 200, 100);
  struct Case {
    BoxFit fit;
    QSizeF source;
    QRectF expected;
  };
  // Cover scales 10 by 10 by 20 to fill the width, so the height of 200 overhangs by 50 at the top
  // and bottom. scaleDown leaves that source at its size, at (200 - 10) / 2 = 95 and (100 - 10) /
  // 2 = 45, but shrinks the 400 square to 100 just as contain would.
  for (const Case& c : {Case{BoxFit::contain, {10, 10}, {50, 0, 100, 100}},
                        Case{BoxFit::cover, {10, 10}, {0, -50, 200, 200}},
                        Case{BoxFit::fill, {10, 10}, {0, 0, 200, 100}},
                        Case{BoxFit::scaleDown, {10, 10}, {95, 45, 10, 10}},
                        Case{BoxFit::scaleDown, {400, 400}, {50, 0, 100, 100}}}) {
    EXPECT_EQ(fittedRect(c.fit, c.source, box), c.expected);
  }
}

}  // namespace
