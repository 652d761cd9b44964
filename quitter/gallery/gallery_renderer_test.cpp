#include "quitter/gallery/gallery_renderer.h"

#include <gtest/gtest.h>

#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>

#include "common/theme/one_line_text_label.h"
#include "common/widget/button/app_outline_button.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/layout/phone_scrolling.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "platform/service_registry.h"
#include "quitter/feature_registrations.h"
#include "quitter/gallery/sample_app.h"
#include "quitter/gallery/screen_layout_check.h"
#include "quitter/setup_dependencies.h"
#include "testing/common/screen_fixture.h"

namespace {

TEST(GalleryRenderer, EveryRegisteredScreenRendersWithoutAWarningOrALayoutFault) {
  QTemporaryDir dir;
  GalleryRenderer renderer(dir.path());
  const QList<GalleryShot> shots = renderer.renderAll();
  QSet<QString> expected;
  QSet<QString> notBuilt;
  for (const FeatureRegistration& feature : featureRegistrations()) {
    for (const ScreenRegistration& screen : feature.screens) {
      expected.insert(screen.screenClass);
      if (!screen.gallerySample && !screen.creator) notBuilt.insert(screen.screenClass);
    }
    for (const GalleryDialogSample& dialog : feature.galleryDialogs) {
      expected.insert(dialog.dialogClass);
    }
  }
  ASSERT_TRUE(expected.contains("HomeScreen"));
  QSet<QString> rendered;
  for (const GalleryShot& shot : shots) {
    rendered.insert(shot.screen);
    EXPECT_EQ(shot.standIn, notBuilt.contains(shot.screen)) << shot.file.toStdString();
    EXPECT_TRUE(shot.warnings.isEmpty())
        << shot.file.toStdString() << ": " << shot.warnings.join("\n").toStdString();
    // No desktop scroll bar, every floating button inside the window.
    EXPECT_TRUE(shot.layoutFaults.isEmpty())
        << shot.file.toStdString() << ": " << shot.layoutFaults.join("\n").toStdString();
    const QImage image(dir.filePath(shot.file));
    EXPECT_EQ(image.size(), QSize(390, 844)) << shot.file.toStdString();
  }
  EXPECT_EQ(rendered, expected);
  EXPECT_EQ(shots.size(), expected.size() * 4) << "light and dark, en and ar";
  QStringList standIns = notBuilt.values();
  standIns.sort();
  EXPECT_EQ(GalleryRenderer::standIns(shots), standIns);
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
  EXPECT_FALSE(html.contains("stand-in"));
}

TEST(GalleryRenderer, StandInsAreMarkedAndNamedOnce) {
  QList<GalleryShot> shots = {{"ZetaScreen", "light", "en", "ZetaScreen_light_en.png", {}, {}, true},
                              {"ZetaScreen", "dark", "ar", "ZetaScreen_dark_ar.png", {}, {}, true},
                              {"HomeScreen", "light", "en", "HomeScreen_light_en.png", {}},
                              {"AlphaScreen", "light", "en", "AlphaScreen_light_en.png", {}, {}, true}};
  EXPECT_EQ(GalleryRenderer::standIns(shots), QStringList({"AlphaScreen", "ZetaScreen"}));
  const QString html = GalleryRenderer::indexHtml(shots);
  EXPECT_TRUE(html.contains("<h2>ZetaScreen (stand-in: not built yet)</h2>"));
  EXPECT_TRUE(html.contains("<h2>HomeScreen</h2>"));
}

}  // namespace

namespace {

TEST(ScreenLayoutCheck, FindsADesktopScrollBarAndAFloatingButtonOutsideTheWindow) {
  ScreenFixture f;
  auto* tall = new QLabel("tall");
  tall->setMinimumHeight(3000);
  auto* desktop = new QScrollArea;
  desktop->setObjectName("desktop_list");
  desktop->setWidget(tall);
  auto* button = new QLabel("+");
  button->setFixedSize(56, 56);
  auto* scaffold = new AppScaffold({.body = desktop, .floatingActionButton = button});
  f.screen->layout()->addWidget(scaffold);
  ScreenFixture::settle();
  EXPECT_EQ(ScreenLayoutCheck::faultsIn(&f.window),
            QStringList({"a desktop scroll bar shows in QScrollArea \"desktop_list\""}));
  button->move(f.window.width() - 20, f.window.height() - 20);
  EXPECT_EQ(ScreenLayoutCheck::faultsIn(&f.window).size(), 2);
}

// A cut button label or one-line title is a fault; a person's long name cut in its row is not.
TEST(ScreenLayoutCheck, FindsButtonLabelsAndTitlesCutWithAnEllipsis) {
  ScreenFixture f;
  const auto titleStyle = [](const QWidget*) { return AppTextStyle(); };
  auto* title = new OneLineTextLabel("A title far too long to be read whole in this narrow place",
                                     titleStyle);
  title->setObjectName("cut_title");
  auto* nick = new OneLineTextLabel("someone_with_a_really_long_nick_indeed_here", titleStyle);
  nick->setObjectName("muted_user_nick");
  auto* button = new AppOutlineButton("Supercalifragilisticexpialidocious", [] {});
  button->setObjectName("cut_button");
  auto* row = new QHBoxLayout;
  for (QWidget* narrow : {static_cast<QWidget*>(title), static_cast<QWidget*>(nick),
                          static_cast<QWidget*>(button)}) {
    narrow->setFixedWidth(90);
    row->addWidget(narrow);
  }
  static_cast<QVBoxLayout*>(f.screen->layout())->addLayout(row);
  ScreenFixture::settle();
  const QStringList faults = ScreenLayoutCheck::faultsIn(&f.window);
  ASSERT_EQ(faults.size(), 2) << faults.join("\n").toStdString();
  EXPECT_TRUE(faults[0].startsWith("the AppOutlineButton \"cut_button\" shows \"")) << faults[0].toStdString();
  EXPECT_TRUE(faults[1].startsWith("the OneLineTextLabel \"cut_title\" shows \"A ")) << faults[1].toStdString();

  title->setFullText("Short");
  button->setText("Go");
  ScreenFixture::settle();
  EXPECT_TRUE(ScreenLayoutCheck::faultsIn(&f.window).isEmpty());
}

TEST(ScreenLayoutCheck, APhoneScrollAreaShowsNoBar) {
  ScreenFixture f;
  auto* tall = new QLabel("tall");
  tall->setMinimumHeight(3000);
  auto* phone = new AppScrollArea(tall);
  f.screen->layout()->addWidget(phone);
  ScreenFixture::settle();
  EXPECT_TRUE(PhoneScrolling::isInstalled(phone));
  EXPECT_GT(phone->verticalScrollBar()->maximum(), 0);
  EXPECT_TRUE(ScreenLayoutCheck::faultsIn(&f.window).isEmpty());
}

TEST(SampleAppTest, EntranceAnimationsRunToTheirEndAndEndlessOnesKeepRunning) {
  QWidget root;
  auto fadeOn = [&root](int loops) {
    auto* widget = new QWidget(&root);
    auto* effect = new QGraphicsOpacityEffect(widget);
    widget->setGraphicsEffect(effect);
    auto* animation = new QPropertyAnimation(effect, "opacity", widget);
    animation->setDuration(500);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setLoopCount(loops);
    animation->start();
    return animation;
  };
  QPropertyAnimation* entrance = fadeOn(1);
  QPropertyAnimation* endless = fadeOn(-1);
  SampleApp::finishAnimations(&root);
  EXPECT_EQ(entrance->state(), QAbstractAnimation::Stopped);
  EXPECT_DOUBLE_EQ(qobject_cast<QGraphicsOpacityEffect*>(entrance->targetObject())->opacity(), 1.0);
  EXPECT_EQ(endless->state(), QAbstractAnimation::Running);
}

}  // namespace
