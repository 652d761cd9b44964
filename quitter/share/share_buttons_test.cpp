/*
 * Exercises the share buttons, the logos and the preview page as real widgets and checks the
 * resulting pixels, counters and page stack. Widgets that depend on the theme or on clicks are
 * placed in a ScreenFixture and settled before they are examined, while the logos are rendered on
 * their own. The test of installed apps puts its own database into the shared ServiceRegistry
 * before it builds the controls that read it.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "common/navigation/app_navigator.h"
#include "platform/preference_store.h"
#include "platform/service_registry.h"
#include "quitter/infrastructure/app_availability_database.h"
#include "quitter/share/app_share_controls.h"
#include "quitter/share/share_on_facebook_button.h"
#include "quitter/share/share_to_system_button.h"
#include "quitter/share/shared_widget_preview_screen.h"
#include "quitter/share/velmora_logo_shared_image_widget_over_gray.h"
#include "quitter/share/velmora_logo_shared_image_widget_over_white.h"
#include "testing/common/screen_fixture.h"
#include "testing/wait_for_task.h"
#include "testing/widget_image.h"

namespace {

// Samples the middle column three pixels below the top edge, not the true centre, so that the
// background is read and not the icon: in a 40-pixel button a centred 24-pixel icon would only
// begin at y = 8.
QColor centreColour(QWidget& widget) {
  return widgetImage(widget).pixelColor(widget.width() / 2, 3);
}

// The constructor hands over the light green in both passes, so the dark value can only come from
// the background() override reading the theme.
TEST(ShareButtonsTest, TheSystemButtonIsTheDarkerGreenInDarkMode) {
  for (const bool dark : {false, true}) {
    ScreenFixture app("en", dark);
    auto* button = new ShareToSystemButton([] {}, app.screen);
    app.screen->layout()->addWidget(button);
    ScreenFixture::settle();
    EXPECT_EQ(centreColour(*button), QColor::fromRgba(dark ? 0xFF45AF7D : 0xFF52D094));
  }
}

TEST(ShareButtonsTest, AButtonIsARoundFortyPixelTargetThatRunsItsAction) {
  ScreenFixture app;
  int taps = 0;
  auto* button = new ShareOnFacebookButton([&] { ++taps; }, app.screen);
  app.screen->layout()->addWidget(button);
  ScreenFixture::settle();
  EXPECT_EQ(button->size(), QSize(40, 40));
  EXPECT_EQ(centreColour(*button), QColor::fromRgba(0xFF1877F2));
  // This point is about 26.9 pixels from the centre at (20, 20), against a radius of 20.
  app.click(button, QPoint(1, 1));  // the corner lies outside the circle
  EXPECT_EQ(taps, 0);
  app.click(button);
  EXPECT_EQ(taps, 1);
}

TEST(ShareButtonsTest, TheControlsOfferTheInstalledAppsOnly) {
  QTemporaryDir dir;
  auto store = std::make_shared<PreferenceStore>(dir.filePath("p.sqlite"));
  auto database = std::make_shared<AppAvailabilityDatabase>(store);
  ServiceRegistry::instance().registerSingleton<AppAvailabilityDatabase>(database);
  database->saveInstagramAppInstalled(true);
  database->saveTikTokAppInstalled(false);
  waitForTask(store->setBool("flush", true));  // the saves above are not awaited
  AppShareControls controls;
  using App = ShareControls::SocialApp;
  EXPECT_TRUE(controls.isInstalled(App::instagram));
  EXPECT_FALSE(controls.isInstalled(App::tikTok));
  // Nothing was saved for X, and an app without a saved answer counts as not installed.
  EXPECT_FALSE(controls.isInstalled(App::x));
  const struct {
    App app;
    const char* name;
  } buttons[] = {{App::instagram, "share_on_instagram_button"},
                 {App::x, "share_on_x_button"},
                 {App::facebook, "share_on_facebook_button"},
                 {App::tikTok, "share_on_tiktok_button"}};
  // Buttons are also created for apps that are not installed, TikTok for one, so deciding which
  // buttons to offer is left to the caller through isInstalled().
  for (const auto& b : buttons) {
    // The button has no parent, so the test owns it and deletes it at the end of each pass.
    std::unique_ptr<QWidget> button(controls.createShareButton(b.app, [] {}));
    EXPECT_EQ(button->objectName(), b.name);
  }
  std::unique_ptr<QWidget> system(controls.createShareToSystemButton([] {}));
  EXPECT_EQ(system->objectName(), "share_to_system_button");
}

// Relies on neither logo being loaded when the test starts, since a loaded picture stays in the
// registry and would be drawn straight away.
TEST(SharedImageLogoTest, ALogoIsDrawnOnlyOnceItsInitHasCompleted) {
  QWidget white;
  white.setFixedSize(400, 36);
  white.setAutoFillBackground(true);
  auto* logo = new VelmoraLogoSharedImageWidgetOverWhite(&white);
  const QImage before = widgetImage(*logo);
  EXPECT_FALSE(drawnArea(before, qRgba(0, 0, 0, 0)).isValid()) << "nothing before init()";
  waitForTask(VelmoraLogoSharedImageWidgetOverWhite::init());
  // The same widget is rendered again: the picture is looked up at paint time, so a logo created
  // before init() needs no rebuilding.
  EXPECT_TRUE(drawnArea(widgetImage(*logo), qRgba(0, 0, 0, 0)).isValid());
  // The other variant has its own picture, not loaded yet.
  VelmoraLogoSharedImageWidgetOverGray gray;
  EXPECT_FALSE(drawnArea(widgetImage(gray), qRgba(0, 0, 0, 0)).isValid());
  EXPECT_FALSE(SharedImageLogo::isLoaded(VelmoraLogoSharedImageWidgetOverGray::kAsset));
}

TEST(SharedWidgetPreviewScreenTest, OnlyTheButtonSharesAndAnyOtherTapCloses) {
  QTemporaryDir dir;
  QImage picture(1000, 1000, QImage::Format_ARGB32);
  picture.fill(Qt::red);
  const QString path = dir.filePath("velmora1.png");
  ASSERT_TRUE(picture.save(path));
  for (const char* tapped : {"shared_widget_preview_image", "shared_widget_preview_screen",
                             "global_share"}) {
    // A new fixture and counter for each target keep one tap from affecting the next.
    ScreenFixture app;
    int shares = 0;
    auto pushed = AppNavigator(app.screen).push(new SharedWidgetPreviewScreen(path, [&] {
      ++shares;
    }));
    ScreenFixture::settle();
    QWidget* target = app.find(tapped);
    ASSERT_NE(target, nullptr) << tapped;
    const bool isButton = QString(tapped) == "global_share";
    // The page itself is tapped near its top edge, away from picture and button.
    app.click(target, QString(tapped) == "shared_widget_preview_screen" ? QPoint(5, 5) : QPoint());
    // A tap on the picture has to close the page as well, because the picture lets mouse events
    // through to the page beneath it.
    EXPECT_EQ(shares, isButton ? 1 : 0) << tapped;
    // After a closing tap the fixture's own screen is on top again; after a share the preview
    // stays open.
    EXPECT_EQ(app.topPage() == app.screen, !isButton) << tapped;
  }
}

}  // namespace
