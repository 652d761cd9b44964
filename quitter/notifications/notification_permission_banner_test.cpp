/*
 * Tests the banner widget by itself, without a host: the tests call setBannerVisible directly and
 * pass their own callbacks. They check the room it takes in a layout, the message of each context,
 * which callback a click reaches and the order of its parts in both text directions. Positions are
 * compared in window coordinates after settle(), when the layout has been applied.
 */
#include "quitter/notifications/notification_permission_banner.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QVBoxLayout>

#include "common/widget/scaffold/app_scaffold.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_text_label.h"
#include "platform/service_registry.h"
#include "testing/common/screen_fixture.h"

namespace {

class NotificationPermissionBannerTest : public ::testing::Test {
 protected:
  void SetUp() override { ServiceRegistry::instance().reset(); }
  void TearDown() override { ServiceRegistry::instance().reset(); }
};

// An achievements-like screen with the banner on top of its content.
QWidget* bannerSampleScreen(NotificationPermissionBanner* banner) {
  auto* body = new QWidget;
  auto* column = new QVBoxLayout(body);
  // Without margins and spacing, the content moves by exactly the banner's height, which the
  // layout test relies on.
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(banner);
  auto* content = new QWidget;
  auto* rows = new QVBoxLayout(content);
  rows->setContentsMargins(16, 16, 16, 16);
  for (const char* row : {"24 hours without smoking", "100 cigarettes not smoked", "1 week"}) {
    // Themed rows start on the layout's side, as a real list's would.
    auto* label = new ThemedTextLabel(
        row, [](const QWidget* w) { return AppThemeData::of(w).textTheme.bodyMedium; });
    label->setObjectName("sample_row");
    label->setMinimumHeight(48);
    rows->addWidget(label);
  }
  // Takes up the spare height, so the rows stay together at the top.
  rows->addStretch(1);
  // The stretch factor gives the content the height that the banner leaves.
  column->addWidget(content, 1);
  AppScaffold::Options options;
  options.title = "Achievements";
  options.body = body;
  return new AppScaffold(options);
}

// Maps the widget's top left corner into the window, so that widgets with different parents can be
// compared.
QRect boxIn(const QWidget* window, const QWidget* widget) {
  return {widget->mapTo(window, QPoint()), widget->size()};
}

TEST_F(NotificationPermissionBannerTest, HiddenItTakesNoRoomShownItPushesTheContentDown) {
  ScreenFixture f;
  // Two counters tell which of the callbacks a click reached.
  int allowed = 0;
  int closed = 0;
  auto* banner = new NotificationPermissionBanner(NotificationPermissionBannerContext::health,
                                                  [&allowed] { ++allowed; },
                                                  [&closed] { ++closed; });
  f.navigator->pushAndRemoveAll(
      std::make_unique<Route>(bannerSampleScreen(banner), RouteSettings{}));
  f.settle();
  EXPECT_EQ(banner->height(), 0);
  // Measured while the banner is hidden, as the reference for both later comparisons.
  const int rowTopHidden = boxIn(&f.window, f.find("sample_row")).top();

  banner->setBannerVisible(true);
  f.settle();
  EXPECT_GT(banner->height(), 40);
  // For example, a row at 120 with a banner 56 high must move to 176.
  EXPECT_EQ(boxIn(&f.window, f.find("sample_row")).top(), rowTopHidden + banner->height());
  EXPECT_EQ(f.find<ThemedTextLabel>("app_top_banner_message")->text(),
            "Get a notification when your body recovers");
  EXPECT_EQ(f.find<ThemedTextLabel>("app_top_banner_action")->text(), "Allow");

  // The message itself is clickable and works as the allow action, not just the label "Allow".
  f.click(f.find("app_top_banner_message"));
  EXPECT_EQ(allowed, 1);
  f.click(f.find("app_top_banner_close"));
  EXPECT_EQ(closed, 1);
  // A click on the close button must not count as a tap on the banner around it as well.
  EXPECT_EQ(allowed, 1);

  banner->setBannerVisible(false);
  f.settle();
  EXPECT_EQ(banner->height(), 0);
  // Hiding gives the room back completely: the row returns to where it started.
  EXPECT_EQ(boxIn(&f.window, f.find("sample_row")).top(), rowTopHidden);
}

TEST_F(NotificationPermissionBannerTest, EachScreenHasItsMessage) {
  const std::pair<NotificationPermissionBannerContext, const char*> cases[] = {
      {NotificationPermissionBannerContext::achievements,
       "Get a notification when you unlock a new achievement"},
      {NotificationPermissionBannerContext::health, "Get a notification when your body recovers"},
      {NotificationPermissionBannerContext::mentions,
       "Get a notification when someone mentions you"},
  };
  for (const auto& [context, message] : cases) {
    // A new fixture for each context, so the lookup by name cannot find the message of the
    // previous banner.
    ScreenFixture f;
    auto* banner = new NotificationPermissionBanner(context, [] {}, [] {});
    f.screen->layout()->addWidget(banner);
    banner->setBannerVisible(true);
    f.settle();
    EXPECT_EQ(f.find<ThemedTextLabel>("app_top_banner_message")->text(), message);
  }
}

// The parameters are the language code and whether the dark theme is used.
class NotificationPermissionBannerGalleryTest
    : public ::testing::TestWithParam<std::tuple<std::string, bool>> {
 protected:
  void SetUp() override { ServiceRegistry::instance().reset(); }
  void TearDown() override { ServiceRegistry::instance().reset(); }
};

// With VELMORA_SCREENSHOTS set, the sample is saved there as a PNG for a look by eye.
TEST_P(NotificationPermissionBannerGalleryTest, TheBannerSitsInsideTheScreenAndFollowsTheDirection) {
  const QString language = QString::fromStdString(std::get<0>(GetParam()));
  const bool dark = std::get<1>(GetParam());
  ScreenFixture f(language, dark);
  auto* banner = new NotificationPermissionBanner(NotificationPermissionBannerContext::achievements,
                                                  [] {}, [] {});
  f.navigator->pushAndRemoveAll(
      std::make_unique<Route>(bannerSampleScreen(banner), RouteSettings{}));
  banner->setBannerVisible(true);
  f.settle();
  const QRect bannerBox = boxIn(&f.window, banner);
  EXPECT_TRUE(f.window.rect().contains(bannerBox));
  EXPECT_EQ(bannerBox.width(), f.window.width());
  // QRect::bottom() is top + height - 1: an app bar at 0 with height 56 has its bottom at 55, and
  // a banner right below it starts at 56.
  EXPECT_GE(bannerBox.top(), boxIn(&f.window, f.find("app_bar")).bottom());
  const QRect message = boxIn(&f.window, f.find("app_top_banner_message"));
  const QRect action = boxIn(&f.window, f.find("app_top_banner_action"));
  const QRect close = boxIn(&f.window, f.find("app_top_banner_close"));
  EXPECT_TRUE(bannerBox.contains(message) && bannerBox.contains(action) && bannerBox.contains(close));
  // Arabic runs from right to left, so from the left come the close button, the action and the
  // message. As right() is the last pixel inside a box, neighbours may touch but not overlap.
  if (language == "ar") {
    EXPECT_LT(close.right(), action.left());
    EXPECT_LT(action.right(), message.left());
  } else {
    EXPECT_LT(message.right(), action.left());
    EXPECT_LT(action.right(), close.left());
  }
  const QString folder = qEnvironmentVariable("VELMORA_SCREENSHOTS");
  // An unset variable reads as an empty string, and then no picture is written.
  if (!folder.isEmpty()) {
    // The folder is created first because saving an image does not create it.
    QDir().mkpath(folder);
    // Language and theme are part of the name, as in notification_permission_banner_ar_dark.png,
    // so the runs do not overwrite each other's picture.
    const QString file = QString("%1/notification_permission_banner_%2_%3.png")
                             .arg(folder, language, dark ? "dark" : "light");
    EXPECT_TRUE(f.window.grab().save(file)) << file.toStdString();
  }
}

// Two languages times two themes give four runs.
INSTANTIATE_TEST_SUITE_P(LanguagesAndThemes, NotificationPermissionBannerGalleryTest,
                         ::testing::Combine(::testing::Values(std::string("en"), std::string("ar")),
                                            ::testing::Bool()));

}  // namespace
