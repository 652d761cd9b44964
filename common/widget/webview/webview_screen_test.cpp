#include "common/widget/webview/webview_screen.h"

#include <gtest/gtest.h>

#include "common/navigation/app_navigator.h"
#include "common/widget/button/app_icon_button.h"
#include "common/widget/button/appbar_back_button.h"
#include "common/widget/webview/fake_web_view_controller_test_support.h"
#include "platform/service_registry.h"
#include "testing/common/screen_fixture.h"
#include "testing/virtual_clock.h"
#include "testing/wait_for_task.h"

using namespace std::chrono_literals;

namespace {

class WebViewScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ServiceRegistry::instance().reset();
    ServiceRegistry::instance().registerSingleton<Scheduler>(clock);
  }
  void TearDown() override { ServiceRegistry::instance().reset(); }

  // Opens the screen on the fake web view; `closed` completes when it leaves.
  WebViewScreen* open(const QString& url, std::optional<QString> title = "Help") {
    auto controller = std::make_unique<FakeWebViewController>();
    web = controller.get();
    screen = new WebViewScreen(url, std::move(title), std::move(controller));
    closed = AppNavigator(f.screen).push(screen);
    f.settle();
    return screen;
  }
  bool showsProgress() const { return f.find("web_view_progress")->isVisible(); }
  bool showsPage() const { return web->view()->isVisible(); }
  bool showsFailure() const { return f.find("web_view_failure")->isVisible(); }
  AppIconButton* backButton() const { return f.find<AppIconButton>("web_view_back"); }
  AppIconButton* forwardButton() const { return f.find<AppIconButton>("web_view_forward"); }
  void finish() {
    web->finishPage();
    f.settle();
  }

  std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
  ScreenFixture f;
  FakeWebViewController* web = nullptr;
  WebViewScreen* screen = nullptr;
  QCoro::Task<AppNavigator::MaybeResult> closed;
};

}  // namespace

TEST_F(WebViewScreenTest, ShowsOnlyTheIndicatorForAtLeast100msAndUntilThePageFinishes) {
  open("https://help.example/widgets");
  EXPECT_EQ(web->javaScriptMode, JavaScriptMode::unrestricted);
  clock->advance(99ms);
  EXPECT_TRUE(web->loads.isEmpty());
  EXPECT_TRUE(showsProgress());
  clock->advance(1ms);
  EXPECT_EQ(web->loads, QList<QUrl>{QUrl("https://help.example/widgets")});
  EXPECT_TRUE(showsProgress());
  EXPECT_FALSE(showsPage());
  EXPECT_FALSE(backButton()->isEnabled());
  EXPECT_FALSE(forwardButton()->isEnabled());
  finish();
  EXPECT_TRUE(showsPage());
  EXPECT_FALSE(showsProgress());
  EXPECT_TRUE(screen->pageLoaded());
}

TEST_F(WebViewScreenTest, HistoryButtonsFollowFinishedPages) {
  open("https://help.example/a");
  clock->advance(100ms);
  finish();
  ASSERT_TRUE(web->navigate(QUrl("https://help.example/b")));
  f.settle();
  // A followed link hides the page behind the indicator until it finishes.
  EXPECT_TRUE(showsProgress());
  EXPECT_FALSE(backButton()->isEnabled());
  finish();
  EXPECT_TRUE(showsPage());
  EXPECT_TRUE(backButton()->isEnabled());
  EXPECT_FALSE(forwardButton()->isEnabled());

  f.click(backButton());
  finish();
  EXPECT_EQ(web->currentUrl(), QUrl("https://help.example/a"));
  EXPECT_FALSE(backButton()->isEnabled());
  EXPECT_TRUE(forwardButton()->isEnabled());
  f.click(forwardButton());
  finish();
  EXPECT_EQ(web->currentUrl(), QUrl("https://help.example/b"));
}

TEST_F(WebViewScreenTest, SystemBackWalksTheHistoryThenLeaves) {
  open("https://help.example/a");
  clock->advance(100ms);
  finish();
  web->navigate(QUrl("https://help.example/b"));
  finish();
  screen->handleSystemBack();
  f.settle();
  EXPECT_EQ(web->currentUrl(), QUrl("https://help.example/a"));
  EXPECT_EQ(f.topPage(), screen);
  finish();
  screen->handleSystemBack();
  EXPECT_EQ(waitForTask(std::move(closed)), std::nullopt);
  EXPECT_EQ(f.topPage(), f.screen);
}

TEST_F(WebViewScreenTest, TheFramesBackButtonLeavesAtOnce) {
  open("https://help.example/a");
  clock->advance(100ms);
  finish();
  web->navigate(QUrl("https://help.example/b"));
  finish();
  f.click(screen->findChild<AppBarBackButton*>("back_button"));
  EXPECT_EQ(waitForTask(std::move(closed)), NavigationResult::cancelled());
}

TEST_F(WebViewScreenTest, OnlyWebAddressesLoad) {
  struct Case {
    const char* url;
    bool mainFrame;
    bool allowed;
  };
  const Case cases[] = {
      {"https://help.example/", true, true},
      {"http://help.example/", true, true},
      {"HTTPS://help.example/", true, true},
      {"file:///etc/passwd", true, false},
      {"javascript:alert(document.cookie)", true, false},
      {"data:text/html,<script>alert(1)</script>", true, false},
      {"intent://scan/#Intent;scheme=zxing;end", true, false},
      {"about:blank", true, false},
      {"about:blank", false, true},
      {"about:srcdoc", false, true},
      {"file:///etc/passwd", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WebViewScreen::allowsNavigation(QUrl(c.url), c.mainFrame), c.allowed)
        << c.url << " main frame " << c.mainFrame;
  }

  open("https://help.example/a");
  clock->advance(100ms);
  finish();
  EXPECT_FALSE(web->navigate(QUrl("file:///etc/passwd")));
  EXPECT_FALSE(web->navigate(QUrl("intent://scan/#Intent;end")));
  EXPECT_EQ(web->currentUrl(), QUrl("https://help.example/a"));
}

TEST_F(WebViewScreenTest, AnAddressThatCannotLoadShowsTheFailure) {
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "https://exa mple.org/"}) {
    open(url);
    clock->advance(100ms);
    EXPECT_TRUE(web->loads.isEmpty()) << url;
    EXPECT_TRUE(showsFailure()) << url;
    EXPECT_TRUE(screen->loadFailed());
    // No connection would help: the text says so instead of asking about one.
    EXPECT_EQ(f.find<QLabel>("web_view_failure_text")->text(),
              f.texts->web_view_link_cannot_be_opened())
        << url;
    AppNavigator(screen).pop();
    waitForTask(std::move(closed));
  }
}

TEST_F(WebViewScreenTest, APageThatFailsShowsTheFailureInsteadOfTheIndicator) {
  open("https://help.example/a");
  clock->advance(100ms);
  web->failPage();
  f.settle();
  EXPECT_TRUE(showsFailure());
  EXPECT_FALSE(showsProgress());
  EXPECT_EQ(f.find<QLabel>("web_view_failure_text")->text(),
            f.texts->error_no_connection() + "\n" + f.texts->offline_dialog_check_and_retry());
  // A new page start leaves the failure behind.
  web->navigate(QUrl("https://help.example/b"));
  f.settle();
  EXPECT_TRUE(showsProgress());
  finish();
  EXPECT_TRUE(showsPage());
}

TEST_F(WebViewScreenTest, TheWindowIsNamedAfterTheTitle) {
  open("https://help.example/a", "Widgets");
  EXPECT_EQ(f.window.windowTitle(), "Widgets | Velmora");
  AppNavigator(screen).pop();
  waitForTask(std::move(closed));
  open("https://help.example/a", std::nullopt);
  EXPECT_EQ(f.window.windowTitle(), "Velmora");
}

TEST_F(WebViewScreenTest, WithoutAWebEngineThePageSaysWhyInsteadOfWaiting) {
  auto controller = std::make_unique<FakeWebViewController>();
  controller->unavailable = "velmora_webengine.so was not found in /opt/plugins";
  web = controller.get();
  screen = new WebViewScreen("https://help.example/a", "Help", std::move(controller));
  closed = AppNavigator(f.screen).push(screen);
  f.settle();
  clock->advance(100ms);
  f.settle();
  EXPECT_TRUE(web->loads.isEmpty());
  EXPECT_TRUE(showsFailure());
  EXPECT_FALSE(showsProgress());
  EXPECT_TRUE(screen->loadFailed());
  EXPECT_EQ(f.find<QLabel>("web_view_failure_text")->text(),
            f.texts->web_view_link_cannot_be_opened() + "\n\n" + *web->unavailable);
}
