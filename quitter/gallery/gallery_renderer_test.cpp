#include "quitter/gallery/gallery_renderer.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <QTemporaryDir>

#include "platform/service_registry.h"
#include "quitter/feature_registrations.h"
#include "quitter/setup_dependencies.h"

namespace {

TEST(GalleryRenderer, EveryRegisteredScreenRendersWithoutAWarning) {
  QTemporaryDir dir;
  GalleryRenderer renderer(dir.path());
  const QList<GalleryShot> shots = renderer.renderAll();
  QSet<QString> expected;
  for (const FeatureRegistration& feature : featureRegistrations()) {
    for (const ScreenRegistration& screen : feature.screens) {
      if (screen.gallerySample || screen.creator) expected.insert(screen.screenClass);
    }
    for (const GalleryDialogSample& dialog : feature.galleryDialogs) {
      expected.insert(dialog.dialogClass);
    }
  }
  ASSERT_TRUE(expected.contains("HomeScreen"));
  QSet<QString> rendered;
  for (const GalleryShot& shot : shots) {
    rendered.insert(shot.screen);
    EXPECT_TRUE(shot.warnings.isEmpty())
        << shot.file.toStdString() << ": " << shot.warnings.join("\n").toStdString();
    const QImage image(dir.filePath(shot.file));
    EXPECT_EQ(image.size(), QSize(390, 844)) << shot.file.toStdString();
  }
  EXPECT_EQ(rendered, expected);
  EXPECT_EQ(shots.size(), expected.size() * 4) << "light and dark, en and ar";
}

TEST(GalleryRenderer, IndexShowsEachScreensPicturesSideBySide) {
  const QList<GalleryShot> shots = {{"HomeScreen", "light", "en", "HomeScreen_light_en.png", {}},
                                    {"HomeScreen", "dark", "ar", "HomeScreen_dark_ar.png", {}},
                                    {"A<B", "light", "en", "A_light_en.png", {}}};
  const QString html = GalleryRenderer::indexHtml(shots);
  EXPECT_EQ(html.count("<section>"), 2);
  EXPECT_EQ(html.count("<img "), 3);
  EXPECT_TRUE(html.contains(R"(src="HomeScreen_dark_ar.png")"));
  EXPECT_TRUE(html.contains("A&lt;B")) << "screen names are escaped";
}

}  // namespace
