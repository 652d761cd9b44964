/*
 * Drives the page frames and the small widgets around them through a real window and navigator,
 * and checks geometry, visibility, colours and route results. The fixture registers a platform
 * wrapper and fake services that tests change before opening a page. Pages are pushed as routes
 * and the window is settled before anything is measured, because positions and visibility depend
 * on the finished layout. Several tests build a fixture per language to run the same measurements
 * in both layout directions.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>

#include "common/infrastructure/platform/platform_wrapper.h"
#include "common/navigation/app_navigator.h"
#include "common/theme/app_feature_colors.h"
#include "common/widget/app_svg.h"
#include "common/widget/autopop_screen.h"
#include "common/widget/button/appbar_back_button.h"
#include "common/widget/button/appbar_close_button.h"
#include "common/widget/login_needed_widget.h"
#include "common/widget/safe_app_bar_box.h"
#include "common/widget/safe_bottom_box.h"
#include "common/widget/safe_top_box.h"
#include "common/widget/scaffold/app_scaffold.h"
#include "common/widget/scaffold/app_transparent_scaffold.h"
#include "common/widget/scaffold/scaffold_services_test_support.h"
#include "common/widget/text/adaptive_text.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "testing/common/screen_fixture.h"
#include "testing/wait_for_task.h"

namespace {

// Starts from the defaults, so a test names just the fields it is about.
AppScaffold::Options scaffoldWith(const std::function<void(AppScaffold::Options&)>& set) {
  AppScaffold::Options options;
  set(options);
  return options;
}

AppTransparentScaffold::Options transparentWith(
    const std::function<void(AppTransparentScaffold::Options&)>& set) {
  AppTransparentScaffold::Options options;
  set(options);
  return options;
}

// The members are constructed before SetUp runs and destroyed after TearDown. As `f` is declared
// last it goes first, while the platform and the services still exist.
class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The registry is shared by the whole process, so anything an earlier test left in it is
    // dropped before registering.
    ServiceRegistry::instance().reset();
    ServiceRegistry::instance().registerSingleton<PlatformWrapper>(platform);
    ServiceRegistry::instance().registerSingleton<ScaffoldServices>(services);
    platform->overrideWrappedPlatform(WrappedPlatform::android);
    services->developers = {"dev"};
  }
  void TearDown() override { ServiceRegistry::instance().reset(); }

  // Opens a scaffold as a new screen over the first one.
  template <class T>
  T* open(T* page) {
    // The push task ends when the page is closed, so it is detached here; waiting for it would
    // block the test while the page is open.
    runDetached(AppNavigator(f.screen).push(page), "test push");
    f.settle();
    return page;
  }
  AppScaffold* openScaffold(AppScaffold::Options options) {
    // The body has no usable default, so tests that don't care about it get a placeholder.
    if (!options.body) options.body = new QLabel("body");
    return open(new AppScaffold(std::move(options)));
  }
  // The x of a widget's start edge from the start edge of `within`.
  static int startOffset(const QWidget* widget, const QWidget* within) {
    const QPoint at = widget->mapTo(within, QPoint(0, 0));
    // In right-to-left the start edge is the right one: a 56 wide widget at x 320 in a 390 wide
    // parent gives 390 - (320 + 56) = 14. The same expected number then holds for both directions.
    return within->isRightToLeft() ? within->width() - (at.x() + widget->width()) : at.x();
  }

  std::shared_ptr<PlatformWrapper> platform = std::make_shared<PlatformWrapper>();
  std::shared_ptr<FakeScaffoldServices> services = std::make_shared<FakeScaffoldServices>();
  ScreenFixture f;
};

}  // namespace

TEST_F(FrameTest, WindowTitleNamesTheScreen) {
  EXPECT_EQ(AppScaffold::windowTitleFor(std::nullopt), "Velmora");
  EXPECT_EQ(AppScaffold::windowTitleFor("Settings"), "Settings | Velmora");
  openScaffold(scaffoldWith([&](auto& o) { o.title = "Settings"; }));
  EXPECT_EQ(f.window.windowTitle(), "Settings | Velmora");
  auto* untitled = openScaffold({});
  EXPECT_EQ(f.window.windowTitle(), "Velmora");
  // Popping the untitled page must bring the covered page's title back, so the title has to be set
  // again on showing and not just once at construction.
  AppNavigator(untitled).pop();
  f.settle();
  EXPECT_EQ(f.window.windowTitle(), "Settings | Velmora");
}

TEST_F(FrameTest, WithoutATitleTheLogoStands24FromTheLeadingEdge) {
  for (const char* language : {"en", "ar"}) {
    ScreenFixture fixture(language);
    auto* scaffold = new AppScaffold(scaffoldWith([&](auto& o) { o.body = new QLabel("body"); }));
    // Replacing all routes makes the scaffold the first one. There is nothing to go back to, which
    // is what hides the back button.
    fixture.navigator->pushAndRemoveAll(std::make_unique<Route>(scaffold, RouteSettings{}));
    fixture.settle();
    auto* logo = scaffold->findChild<AppSvg*>("app_bar_logo");
    ASSERT_NE(logo, nullptr) << language;
    EXPECT_TRUE(logo->isLoaded());
    EXPECT_EQ(logo->assetPath(),
              AppSvg::vecAssetPath("packages/common/assets/logo/velmora_logo.svg"));
    // The back button of this first route takes no room.
    EXPECT_FALSE(scaffold->findChild<AppBarBackButton*>("back_button")->isVisible());
    EXPECT_EQ(startOffset(logo, scaffold->appBar()), 24) << language;
    // The logo is drawn centred in its box: the box is just as wide as the logo, so the
    // drawing starts where the box does.
    EXPECT_EQ(logo->width(), logo->sizeHint().width()) << language;
    // A box stretched across the bar would also start at 24, so its width is limited as well.
    EXPECT_LT(logo->width(), scaffold->appBar()->width() / 2) << language;
    // The drawing fills its box to both ends: in right-to-left it ends 24 from the right.
    const QImage drawn = logo->grab().toImage();
    // These start values make a blank picture fail: with no visible pixel `first` stays at the
    // width and `last` at -1, and both checks below miss.
    int first = drawn.width();
    int last = -1;
    for (int x = 0; x < drawn.width(); ++x) {
      for (int y = 0; y < drawn.height(); ++y) {
        // One pixel that is not fully transparent is enough for a column to count. Columns are
        // visited from left to right, so `first` keeps the smallest x and `last` ends at the
        // largest.
        if (qAlpha(drawn.pixel(x, y)) > 0) {
          first = std::min(first, x);
          last = x;
          break;
        }
      }
    }
    // One empty column is tolerated at either end, for instance from antialiasing: in a picture
    // 100 wide the drawing must begin at 0 or 1 and end at 98 or 99.
    EXPECT_LE(first, 1) << language;
    EXPECT_GE(last, drawn.width() - 2) << language;
  }
}

TEST_F(FrameTest, OnAFirstScreenTheTitleKeepsAStandardBarsSpacing) {
  for (const char* language : {"en", "ar"}) {
    ScreenFixture fixture(language);
    auto* scaffold = new AppScaffold(scaffoldWith([&](auto& o) {
      o.title = "Settings";
      o.body = new QLabel("body");
    }));
    fixture.navigator->pushAndRemoveAll(std::make_unique<Route>(scaffold, RouteSettings{}));
    fixture.settle();
    ASSERT_FALSE(scaffold->findChild<AppBarBackButton*>("back_button")->isVisible());
    auto* title = scaffold->findChild<QLabel*>("app_bar_title_text");
    // The title starts at 16 while the logo in the test above starts at 24, so the spacing depends
    // on what the title slot holds.
    EXPECT_EQ(startOffset(title, scaffold->appBar()), 16) << language;

    // Over another screen the back button comes back and the title follows it at 4.
    auto* second = new AppScaffold(scaffoldWith([&](auto& o) {
      o.title = "Health";
      o.body = new QLabel("body");
    }));
    // Pushed over the first scaffold, this one has a route below it and so shows its back button.
    runDetached(AppNavigator(scaffold).push(second), "test push");
    fixture.settle();
    auto* back = second->findChild<AppBarBackButton*>("back_button");
    ASSERT_TRUE(back->isVisible());
    EXPECT_EQ(startOffset(back, second->appBar()), 0) << language;
    // The expected place is built from the button's real width, so the check holds whatever width
    // the button has.
    EXPECT_EQ(startOffset(second->findChild<QLabel*>("app_bar_title_text"), second->appBar()),
              back->width() + 4)
        << language;
  }
}

TEST_F(FrameTest, ATitleFollowsTheBackButtonAt4) {
  auto* scaffold = openScaffold(scaffoldWith([&](auto& o) { o.title = "Health"; }));
  auto* back = scaffold->findChild<AppBarBackButton*>("back_button");
  ASSERT_TRUE(back->isVisible());
  auto* title = scaffold->findChild<QLabel*>("app_bar_title_text");
  EXPECT_EQ(title->text(), "Health");
  EXPECT_EQ(startOffset(title, scaffold->appBar()), back->width() + 4);
  // A title replaces the logo; the two are not shown together.
  EXPECT_EQ(scaffold->findChild<AppSvg*>("app_bar_logo"), nullptr);
}

TEST_F(FrameTest, AFloatingButtonSits16FromTheEndAndBottomCorner) {
  // A button that only fixed its size reports no size hint; the other is held to a minimum.
  struct Case {
    const char* language;
    bool fixedSize;
  };
  // Both ways of sizing the button are tried in both layout directions, since the corner is on the
  // left in right-to-left.
  for (const Case& c : {Case{"en", true}, Case{"ar", true}, Case{"en", false}, Case{"ar", false}}) {
    ScreenFixture fixture(c.language);
    auto* button = new QLabel("+");
    if (c.fixedSize) {
      button->setFixedSize(56, 56);
    } else {
      // A minimum leaves the button free to grow, so the size check below also proves that the
      // scaffold doesn't stretch it.
      button->setMinimumSize(56, 56);
    }
    auto* scaffold = new AppScaffold(scaffoldWith([&](auto& o) {
      o.body = new QLabel("body");
      o.floatingActionButton = button;
    }));
    fixture.navigator->pushAndRemoveAll(std::make_unique<Route>(scaffold, RouteSettings{}));
    fixture.settle();
    const QRect at(button->mapTo(scaffold, QPoint(0, 0)), button->size());
    SCOPED_TRACE(QStringLiteral("%1 fixed %2").arg(c.language).arg(c.fixedSize).toStdString());
    EXPECT_EQ(at.size(), QSize(56, 56));
    EXPECT_TRUE(scaffold->rect().contains(at));
    // QRect::bottom() is the last row inside the rectangle, hence the extra 1: in a page 844 high
    // a button at y 772 has bottom 827, and 844 - 827 - 1 = 16.
    EXPECT_EQ(scaffold->height() - at.bottom() - 1, 16);
    // The end side is the left in right-to-left, where the gap is simply the button's x.
    const int endGap = fixture.window.isRightToLeft() ? at.left() : scaffold->width() - at.right() - 1;
    EXPECT_EQ(endGap, 16);
  }
}

TEST_F(FrameTest, WithoutShowTitleTheBarHasNoTitleButTheWindowHas) {
  auto* scaffold = openScaffold(scaffoldWith([&](auto& o) {
    o.showTitle = false;
    o.title = "Hidden";
  }));
  // The title slot is still in the bar but has no children; hiding the title doesn't remove the
  // slot.
  EXPECT_TRUE(scaffold->findChild<QWidget*>("app_bar_title")->findChildren<QWidget*>().isEmpty());
  EXPECT_EQ(f.window.windowTitle(), "Hidden | Velmora");
}

TEST_F(FrameTest, ALongTitleGivesWayToItsShortTitleThenToAnEllipsis) {
  struct Case {
    int windowWidth;
    std::optional<QString> shortTitle;
    QString expected;  // "…" for a cut text
  };
  const QString longTitle = "A rather long title for a narrow phone screen";
  // At 900 the long title fits. At 300 it gives way to the short one, at 130 the short one is cut
  // too, and without a short title the long one is cut straight away.
  const Case cases[] = {
      {900, "Short", longTitle},
      {300, "Short", "Short"},
      {130, "Shorter than the bar?", "…"},
      {300, std::nullopt, "…"},
  };
  for (const Case& c : cases) {
    // The window gets its width before the page opens, so the page is laid out at that width from
    // the start.
    f.window.resize(c.windowWidth, 600);
    auto* scaffold = openScaffold(scaffoldWith([&](auto& o) {
      o.title = longTitle;
      o.shortTitle = c.shortTitle;
    }));
    f.settle();
    QString shown;
    // Titles can be shown by an adaptive text or by a plain label. When no adaptive text is found
    // the label is read instead.
    if (auto* adaptive = scaffold->findChild<AdaptiveText*>()) {
      shown = adaptive->shownText();
    } else {
      shown = scaffold->findChild<QLabel*>("app_bar_title_text")->text();
    }
    if (c.expected == "…") {
      // Just the last character, U+2026, is checked, because where the text is cut depends on the
      // font.
      EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    } else {
      EXPECT_EQ(shown, c.expected) << c.windowWidth;
    }
    // Going back to the first screen keeps the cases from piling up routes on each other.
    AppNavigator(scaffold).pop();
    f.settle();
  }
}

TEST_F(FrameTest, AppBarColourAndElevationByLook) {
  struct Case {
    WrappedPlatform platform;
    bool dark;
    bool showElevation;
    QColor color;
    double elevation;
  };
  const QColor lightBackground = appThemeLight().scaffoldBackgroundColor;
  const QColor darkBackground = appThemeDark().scaffoldBackgroundColor;
  // The dark Android bar has a colour of its own, while the other cases take the theme's scaffold
  // background. An elevation of 3 needs both Android and showElevation; iOS stays at 0 even when
  // asked for one.
  const Case cases[] = {
      {WrappedPlatform::android, true, false, QColor(0xFF272727), 0},
      {WrappedPlatform::android, true, true, QColor(0xFF272727), 3},
      {WrappedPlatform::android, false, true, lightBackground, 3},
      {WrappedPlatform::iOS, true, true, darkBackground, 0},
      {WrappedPlatform::iOS, false, false, lightBackground, 0},
  };
  for (const Case& c : cases) {
    // Platform and theme are switched before the scaffold is created, so it is built with the look
    // under test.
    platform->overrideWrappedPlatform(c.platform);
    f.window.setTheme(std::make_shared<AppThemeData>(c.dark ? appThemeDark() : appThemeLight()));
    auto* scaffold = openScaffold(scaffoldWith([&](auto& o) {
      o.title = "T";
      o.showElevation = c.showElevation;
    }));
    EXPECT_EQ(scaffold->appBarColor(), c.color);
    EXPECT_EQ(scaffold->appBarElevation(), c.elevation);
    EXPECT_EQ(scaffold->findChild<QWidget*>("app_bar_shadow")->isVisible(), c.elevation > 0);
    AppNavigator(scaffold).pop();
    f.settle();
  }
}

TEST_F(FrameTest, DeveloperDrawerFollowsTheSignedInAccount) {
  // Setting the field directly emits no credentialsChanged, so the scaffolds must find the account
  // themselves when they open.
  services->nick = "dev";
  auto* plain = openScaffold(scaffoldWith([&](auto& o) { o.title = "A"; }));
  auto* withActions = openScaffold(scaffoldWith([&](auto& o) {
    o.title = "B";
    o.actions = {new QLabel("action")};
  }));
  // This page is covered by the second one and still has its drawer; having one doesn't depend on
  // being on top.
  EXPECT_TRUE(plain->hasEndDrawer());
  EXPECT_TRUE(withActions->hasEndDrawer());
  // A page with its own actions shows no menu button, although the drawer is there.
  EXPECT_FALSE(withActions->findChild<QWidget*>("end_drawer_button")->isVisible());
  // Without the button, a drag inwards from the end edge opens it.
  auto* edge = withActions->findChild<QWidget*>("end_drawer_edge");
  ASSERT_TRUE(edge && edge->isVisible());
  const QPoint start(edge->width() / 2, edge->height() / 2);
  QTest::mousePress(edge, Qt::LeftButton, {}, start);
  // The event says that no button changed but the left one is held, which is what makes it a drag.
  // Moving 30 to the left goes inwards from an end edge on the right.
  QMouseEvent move(QEvent::MouseMove, QPointF(start - QPoint(30, 0)),
                   QPointF(edge->mapToGlobal(start - QPoint(30, 0))), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  // sendEvent delivers at once, so the edge sees the move between the press and the release.
  QCoreApplication::sendEvent(edge, &move);
  QTest::mouseRelease(edge, Qt::LeftButton, {}, start - QPoint(30, 0));
  f.settle();
  ASSERT_NE(withActions->findChild<QWidget*>("debug_drawer"), nullptr);
  withActions->closeEndDrawer();

  // Popping uncovers the page without actions, whose menu button can now be visible and clicked.
  AppNavigator(withActions).pop();
  f.settle();
  auto* button = plain->findChild<QAbstractButton*>("end_drawer_button");
  ASSERT_TRUE(button->isVisible());
  f.click(button);
  ASSERT_NE(plain->findChild<QWidget*>("debug_drawer"), nullptr);
  EXPECT_TRUE(plain->findChild<QWidget*>("debug_drawer")->isVisible());

  // signIn emits credentialsChanged, so pages that are already open have to react. The drawer is
  // open at this point and must go with the account.
  services->signIn(std::nullopt);
  f.settle();
  EXPECT_FALSE(plain->hasEndDrawer());
  EXPECT_FALSE(button->isVisible());
  EXPECT_FALSE(plain->findChild<QWidget*>("end_drawer_edge")->isVisible());
  // The drawer widget must be gone from the page, not merely hidden: findChild would still find a
  // hidden one.
  EXPECT_EQ(plain->findChild<QWidget*>("debug_drawer"), nullptr);

  // This nick is not in the developers list, so being signed in is not enough to bring the button
  // back.
  services->signIn("someone");
  f.settle();
  EXPECT_FALSE(button->isVisible());
}

// The same tap is made on both platforms with unfocusOnTap set, so the platform alone decides
// whether the field loses the focus.
TEST_F(FrameTest, TapToUnfocusOnlyOnIOS) {
  for (const auto& [wrapped, unfocused] :
       {std::pair{WrappedPlatform::iOS, true}, std::pair{WrappedPlatform::android, false}}) {
    platform->overrideWrappedPlatform(wrapped);
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    auto* field = new QLineEdit;
    auto* text = new QLabel("tap here");
    layout->addWidget(field);
    layout->addWidget(text);
    auto* scaffold = openScaffold(scaffoldWith([&](auto& o) {
      o.title = "T";
      o.body = body;
      o.unfocusOnTap = true;
    }));
    f.window.activateWindow();
    // A widget reports focus only in an active window, so without this wait the checks on hasFocus
    // could fail for the wrong reason.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());
    // The tap lands on a label inside the body and not on the scaffold's own background, so taps
    // on child widgets have to count as well.
    f.click(text);
    EXPECT_EQ(field->hasFocus(), !unfocused);
    AppNavigator(scaffold).pop();
    f.settle();
  }
}

TEST_F(FrameTest, AppBarButtonsPopOrRunTheirAction) {
  auto* first = new AppBarCloseButton;
  f.screen->layout()->addWidget(first);
  f.settle();
  EXPECT_EQ(first->objectName(), "close_button");
  // On the first screen there is no page to close, so the button hides itself.
  EXPECT_FALSE(first->isVisible());

  int custom = 0;
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* back = new AppBarBackButton([&custom] { ++custom; });
  auto* close = new AppBarCloseButton;
  layout->addWidget(back);
  layout->addWidget(close);
  // The task is kept this time, because its result shows at the end how the page was closed.
  auto opened = AppNavigator(f.screen).push(page);
  f.settle();
  ASSERT_TRUE(back->isVisible() && close->isVisible());
  f.click(back);
  // A custom action replaces the pop: it runs once and the page stays on top.
  EXPECT_EQ(custom, 1);
  EXPECT_EQ(f.topPage(), page);
  f.click(close);
  // Closing by the button hands back no value, so the push ends as cancelled.
  EXPECT_EQ(waitForTask(std::move(opened)), NavigationResult::cancelled());
}

TEST_F(FrameTest, AppBarButtonLook) {
  struct Case {
    WrappedPlatform platform;
    bool dark;
    std::optional<QColor> color;
    QColor expected;
    char32_t backIcon;
    char32_t closeIcon;
  };
  // A colour passed in wins on both platforms. Without one, iOS picks its colour by light or dark
  // theme. The icon depends on the platform alone: iOS uses one code point for both buttons,
  // Android two different ones.
  const Case cases[] = {
      {WrappedPlatform::iOS, false, std::nullopt, QColor(0xFF2EA86D), 0xE093, 0xE093},
      {WrappedPlatform::iOS, true, std::nullopt, QColor(0xFF52D094), 0xE093, 0xE093},
      {WrappedPlatform::iOS, false, QColor(Qt::red), QColor(Qt::red), 0xE093, 0xE093},
      {WrappedPlatform::android, false, QColor(Qt::red), QColor(Qt::red), 0xE092, 0xE16A},
  };
  for (const Case& c : cases) {
    platform->overrideWrappedPlatform(c.platform);
    f.window.setTheme(std::make_shared<AppThemeData>(c.dark ? appThemeDark() : appThemeLight()));
    // The buttons live on the stack with the screen as parent, which gives them its theme; they
    // leave the parent again when the iteration ends.
    AppBarBackButton back({}, c.color, f.screen);
    AppBarCloseButton close(c.color, f.screen);
    EXPECT_EQ(back.iconColor(), c.expected);
    EXPECT_EQ(close.iconColor(), c.expected);
    EXPECT_EQ(back.iconCodePoint(), c.backIcon);
    EXPECT_EQ(close.iconCodePoint(), c.closeIcon);
  }
  // The last case left the light theme set. With no colour given, the Android button falls back to
  // the secondary text colour.
  platform->overrideWrappedPlatform(WrappedPlatform::android);
  AppBarBackButton plain({}, std::nullopt, f.screen);
  EXPECT_EQ(plain.iconColor(), secondaryTextAdaptive(f.screen));
}

TEST_F(FrameTest, TransparentScaffoldFloatsItsButtonAndActions) {
  for (const char* language : {"en", "ar"}) {
    ScreenFixture fixture(language);
    auto* page = new AppTransparentScaffold(transparentWith([&](auto& o) {
      o.body = new QLabel("picture");
      o.actions = {new QLabel("share")};
    }));
    // An empty page goes in first, so the page under test is opened over another one.
    fixture.navigator->push(std::make_unique<Route>(new QWidget, RouteSettings{}));
    fixture.navigator->push(std::make_unique<Route>(page, RouteSettings{}));
    fixture.settle();
    auto* button = page->findChild<QWidget*>("positioned_appbar_button");
    auto* actions = page->findChild<QWidget*>("positioned_appbar_actions");
    ASSERT_TRUE(button && actions);
    EXPECT_EQ(startOffset(button, page), 0) << language;
    // Start offset plus width is the end edge in either direction, so one check covers both
    // corners.
    const int actionsEnd = startOffset(actions, page) + actions->width();
    EXPECT_EQ(actionsEnd, page->width()) << language;
    // The row keeps 12 from the content on its start side and touches its end side.
    auto* row = actions->findChild<QWidget*>("positioned_appbar_actions_row");
    EXPECT_EQ(startOffset(row, actions), 12) << language;
    EXPECT_EQ(startOffset(row, actions) + row->width(), actions->width()) << language;
    // By default the page has the band and no app bar; the two exclude each other.
    EXPECT_NE(page->findChild<QWidget*>("translucid_top_box"), nullptr);
    EXPECT_EQ(page->findChild<QWidget*>("translucent_app_bar"), nullptr);
  }
}

TEST_F(FrameTest, TransparentScaffoldVariants) {
  auto* withBar = open(new AppTransparentScaffold(transparentWith([&](auto& o) {
    o.body = new QLabel("x");
    // With `none` the positioned button is not created at all, so looking it up below must give
    // null.
    o.button = AppBarButton::none;
    o.showAppBar = true;
  })));
  EXPECT_EQ(withBar->findChild<QWidget*>("translucid_top_box"), nullptr);
  EXPECT_NE(withBar->findChild<QWidget*>("translucent_app_bar"), nullptr);
  EXPECT_EQ(withBar->findChild<QWidget*>("positioned_appbar_button"), nullptr);
  auto* actions = withBar->findChild<QWidget*>("positioned_appbar_actions_row");
  ASSERT_NE(actions, nullptr);
  // No actions were passed, yet the row exists and keeps its height.
  EXPECT_EQ(actions->height(), 56);

  auto* closing = open(new AppTransparentScaffold(transparentWith([&](auto& o) {
    o.body = new QLabel("x");
    o.button = AppBarButton::close;
  })));
  EXPECT_NE(closing->findChild<AppBarCloseButton*>("close_button"), nullptr);
  EXPECT_EQ(closing->findChild<AppBarBackButton*>("back_button"), nullptr);
}

TEST_F(FrameTest, SafeBoxesFollowTheViewPadding) {
  // The paddings differ, so a box that read the wrong side would show: top gives 24, the app bar
  // box 24 + 56 = 80, and bottom 34.
  f.window.setViewPadding(QMargins(0, 24, 0, 34));
  SafeTopBox top(f.screen);
  SafeAppBarBox appBar(f.screen);
  SafeBottomBox bottom(QColor(Qt::blue), f.screen);
  EXPECT_EQ(top.sizeHint().height(), 24);
  EXPECT_EQ(appBar.sizeHint().height(), 80);
  EXPECT_EQ(bottom.sizeHint().height(), 34);
  // No layout sizes this box, so it gets a size by hand that contains the pixel sampled below.
  bottom.resize(10, 34);
  EXPECT_EQ(bottom.grab().toImage().pixelColor(5, 5), QColor(Qt::blue));
}

TEST_F(FrameTest, AutoPopScreenClosesItselfOnceShown) {
  auto closed = AppNavigator(f.screen).push(new AutoPopScreen);
  EXPECT_EQ(waitForTask(std::move(closed)), NavigationResult::cancelled());
  // One route is left, the fixture's own screen, so the page took nothing else with it.
  EXPECT_EQ(f.navigator->routeCount(), 1);
}

// Popping the first page would close the app: a first page that closes itself stays.
TEST_F(FrameTest, AutoPopScreenNeverClosesTheFirstPage) {
  // The fixture's navigator already has a first page, so a separate one is built in which the
  // self-closing page is the first. The window on the stack owns the navigator and deletes it.
  QWidget window;
  auto* navigator = new Navigator(&window);
  navigator->resize(390, 844);
  navigator->push(std::make_unique<Route>(new AutoPopScreen, RouteSettings{}));
  window.show();
  f.settle();
  EXPECT_EQ(navigator->routeCount(), 1);
  EXPECT_TRUE(window.isVisible());
}

TEST_F(FrameTest, AutoPopScreenClosesOnlyItselfOnceAPageAboveItIsGone) {
  auto autoPopClosed = AppNavigator(f.screen).push(new AutoPopScreen);
  auto* above = new QWidget;
  // The second page is pushed without settling in between, so it covers the first before that one
  // has closed itself.
  auto aboveClosed = AppNavigator(f.screen).push(above);
  f.settle();
  EXPECT_EQ(f.topPage(), above);
  // The covered page is still in the stack: the fixture's screen, the self-closing page and the
  // one above make 3.
  EXPECT_EQ(f.navigator->routeCount(), 3);

  // With the cover gone the page may close itself. The top page checked below shows that the
  // fixture's screen was not popped along with it.
  AppNavigator(above).pop();
  EXPECT_EQ(waitForTask(std::move(autoPopClosed)), NavigationResult::cancelled());
  EXPECT_EQ(f.topPage(), f.screen);
}

TEST_F(FrameTest, LoginNeededOpensTheSignInScreen) {
  auto* panel = new LoginNeededWidget("Sign in to back up your data");
  f.screen->layout()->addWidget(panel);
  f.settle();
  // Expected texts come from the fixture's translations, so the test isn't tied to the wording of
  // one language.
  EXPECT_EQ(f.find<QLabel>("login_needed_title")->text(), f.texts->login_needed());
  EXPECT_EQ(f.find<QLabel>("login_needed_message")->text(), "Sign in to back up your data");
  auto* button = f.find<QAbstractButton>("login_needed_button");
  EXPECT_EQ(button->text(), f.texts->login());
  f.click(button);
  // This object name is set by the fake services, which proves that the screen was created through
  // them.
  EXPECT_EQ(f.topPage()->objectName(), "login_landing_screen");
}
