#include "common/navigation/app_navigator.h"

#include <gtest/gtest.h>

#include <QCoro/QCoroTask>
#include <QLabel>
#include <QVBoxLayout>

#include "common/infrastructure/animation/animations.h"
#include "common/infrastructure/platform/platform_wrapper.h"
#include "common/navigation/home_screen_builder.h"
#include "common/navigation/navigator.h"
#include "common/navigation/navigator_observer.h"
#include "common/navigation/page_transition_overlay.h"
#include "common/navigation/route_settings_provider.h"
#include "common/scope/app_scope.h"
#include "common/theme/app_theme.h"
#include "platform/service_registry.h"
#include "testing/wait_for_task.h"

namespace {

class HomeScreen : public QLabel {
 public:
  explicit HomeScreen(bool isFirstLaunch) : QLabel("home"), isFirstLaunch(isFirstLaunch) {}
  bool isFirstLaunch;
};

class RecordingObserver : public NavigatorObserver {
 public:
  void didPush(const Route& route, const Route*) override { events << "push " + nameOf(route); }
  void didPop(const Route& route, const Route*) override { events << "pop " + nameOf(route); }
  void didRemove(const Route& route, const Route*) override {
    events << "remove " + nameOf(route);
  }
  void didReplace(const Route* newRoute, const Route* oldRoute) override {
    events << "replace " + nameOf(*oldRoute) + " by " + nameOf(*newRoute);
  }
  static QString nameOf(const Route& route) { return route.page()->objectName(); }
  QStringList events;
};

QWidget* screen(const QString& name) {
  auto* w = new QLabel(name);
  w->setObjectName(name);
  return w;
}

class AppNavigatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ServiceRegistry::instance().reset();
    m_window = new QWidget;
    auto* layout = new QVBoxLayout(m_window);
    m_navigator = new Navigator(m_window);
    layout->addWidget(m_navigator);
    m_navigator->push(std::make_unique<Route>(screen("first"), RouteSettings{"/", {}}));
    m_navigator->addObserver(&m_observer);
    m_window->show();
  }
  void TearDown() override {
    delete m_window;
    ServiceRegistry::instance().reset();
  }
  QWidget* top() const { return m_navigator->currentRoute()->page(); }
  QStringList stack() const {
    QStringList names;
    for (const Route* r : m_navigator->routes()) names << r->page()->objectName();
    return names;
  }

  QWidget* m_window = nullptr;
  Navigator* m_navigator = nullptr;
  RecordingObserver m_observer;
};

TEST_F(AppNavigatorTest, PopDoneCompletesThePushWithDoneAndData) {
  auto pushed = AppNavigator(top()).push(screen("second"));
  EXPECT_EQ(stack(), QStringList({"first", "second"}));
  EXPECT_TRUE(top()->isVisible());
  AppNavigator(top()).popDone(42);
  const auto result = QCoro::waitFor(std::move(pushed));
  ASSERT_TRUE(result.has_value());
  EXPECT_TRUE(result->isDone());
  EXPECT_EQ(result->data(), QVariant(42));
  EXPECT_EQ(stack(), QStringList({"first"}));
  EXPECT_EQ(m_observer.events, QStringList({"push second", "pop second"}));
}

TEST_F(AppNavigatorTest, PopHandsBackWhatItIsGiven) {
  struct Case {
    std::optional<std::optional<NavigationResult>> given;  // outer none: pop() with no argument
    std::optional<NavigationResult> expected;
  };
  const std::vector<Case> cases{
      {std::nullopt, NavigationResult::cancelled()},
      {std::optional<NavigationResult>(NavigationResult::error()), NavigationResult::error()},
      {std::optional<NavigationResult>(std::nullopt), std::nullopt},
  };
  for (const Case& c : cases) {
    auto pushed = AppNavigator(top()).push(screen("second"));
    if (c.given) {
      AppNavigator(top()).pop(*c.given);
    } else {
      AppNavigator(top()).pop();
    }
    EXPECT_EQ(QCoro::waitFor(std::move(pushed)), c.expected);
  }
}

TEST_F(AppNavigatorTest, PopOnTheFirstRouteClosesTheWindowInstead) {
  ASSERT_TRUE(m_window->isVisible());
  AppNavigator(top()).pop();
  EXPECT_FALSE(m_window->isVisible());
  EXPECT_EQ(stack(), QStringList({"first"}));
}

TEST_F(AppNavigatorTest, PushAndReturnTheResultHandsTheResultToTheOpenersOpener) {
  auto openerPush = AppNavigator(top()).push(screen("opener"));
  QWidget* opener = top();
  auto forwarding = AppNavigator(opener).pushAndReturnTheResult(screen("picker"));
  EXPECT_EQ(stack(), QStringList({"first", "opener", "picker"}));
  AppNavigator(top()).popDone(QStringLiteral("picked"));
  const auto result = QCoro::waitFor(std::move(openerPush));
  QCoro::waitFor(std::move(forwarding));
  EXPECT_EQ(stack(), QStringList({"first"}));
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(*result, NavigationResult::done(QStringLiteral("picked")));
}

TEST_F(AppNavigatorTest, PushAndReturnTheResultPassesNothingOnAsNothing) {
  auto openerPush = AppNavigator(top()).push(screen("opener"));
  auto forwarding = AppNavigator(top()).pushAndReturnTheResult(screen("picker"));
  m_navigator->pop(std::nullopt);
  EXPECT_EQ(QCoro::waitFor(std::move(openerPush)), std::nullopt);
  QCoro::waitFor(std::move(forwarding));
}

TEST_F(AppNavigatorTest, PushReplacementCompletesTheReplacedRouteWithNothing) {
  auto replacedPush = AppNavigator(top()).push(screen("second"));
  QPointer<QWidget> replacedPage = top();
  auto replacingPush = AppNavigator(top()).pushReplacement(screen("third"));
  EXPECT_EQ(stack(), QStringList({"first", "third"}));
  EXPECT_EQ(QCoro::waitFor(std::move(replacedPush)), std::nullopt);
  EXPECT_TRUE(replacedPage.isNull());  // deleted on the next turn of the loop
  AppNavigator(top()).popDone();
  EXPECT_TRUE(QCoro::waitFor(std::move(replacingPush))->isDone());
  EXPECT_TRUE(m_observer.events.contains("replace second by third"));
}

TEST_F(AppNavigatorTest, PushHomeLeavesOnlyTheHomeRouteNamedSlash) {
  ServiceRegistry::instance().registerSingleton<HomeScreenBuilder>(
      std::make_shared<HomeScreenBuilder>(HomeScreenBuilder{[](bool isFirstLaunch) {
        auto* home = new HomeScreen(isFirstLaunch);
        home->setObjectName("home");
        return home;
      }}));
  auto secondPush = AppNavigator(top()).push(screen("second"));
  auto homePush = AppNavigator(top()).pushHomeAndRemoveTheWholeStack();
  EXPECT_EQ(stack(), QStringList({"home"}));
  EXPECT_EQ(m_navigator->currentRoute()->settings().name, QStringLiteral("/"));
  EXPECT_FALSE(static_cast<HomeScreen*>(top())->isFirstLaunch);
  // Removed routes end without a value, so nobody waits for them forever.
  EXPECT_EQ(QCoro::waitFor(std::move(secondPush)), std::nullopt);
  EXPECT_EQ(m_observer.events,
            QStringList({"push second", "push home", "remove second", "remove first"}));

  auto again = AppNavigator(top()).pushHomeAndRemoveTheWholeStack(true);
  EXPECT_TRUE(static_cast<HomeScreen*>(top())->isFirstLaunch);
  EXPECT_EQ(m_navigator->routeCount(), 1);
}

TEST_F(AppNavigatorTest, FailedPushesYieldTheErrorResult) {
  QWidget outside;  // not inside any navigator
  QPointer<QWidget> orphan = screen("orphan");
  EXPECT_EQ(QCoro::waitFor(AppNavigator(&outside).push(orphan)), NavigationResult::error());
  EXPECT_TRUE(orphan.isNull());
  // No home screen known to the app.
  EXPECT_EQ(QCoro::waitFor(AppNavigator(top()).pushHomeAndRemoveTheWholeStack()),
            NavigationResult::error());
  // Settings that cannot be made.
  ServiceRegistry::instance().registerSingleton<RouteSettingsProvider>(
      std::make_shared<RouteSettingsProvider>(RouteSettingsProvider{
          [](const QWidget*, const std::optional<QString>&) -> RouteSettings {
            throw std::runtime_error("no settings");
          }}));
  EXPECT_EQ(QCoro::waitFor(AppNavigator(top()).push(screen("x"))), NavigationResult::error());
  EXPECT_EQ(stack(), QStringList({"first"}));
  // The fade push lets the failure through.
  EXPECT_THROW(waitForTask(AppNavigator(&outside).pushFadeAnimation(screen("y"))),
               std::runtime_error);
}

TEST_F(AppNavigatorTest, RoutesCarryTheProvidedSettings) {
  ServiceRegistry::instance().registerSingleton<RouteSettingsProvider>(
      std::make_shared<RouteSettingsProvider>(RouteSettingsProvider{
          [](const QWidget* s, const std::optional<QString>& name) {
            return RouteSettings{name, std::pair{QString(s->metaObject()->className()),
                                                 s->objectName() + "_screen"}};
          }}));
  auto pushed = AppNavigator(top()).pushFadeAnimation(screen("faded"));
  const Route* route = m_navigator->currentRoute();
  EXPECT_EQ(route->transition(), RouteTransition::fade);
  EXPECT_EQ(route->settings().name, std::nullopt);
  EXPECT_EQ(route->settings().analyticsNames,
            (std::pair<QString, QString>{"QLabel", "faded_screen"}));
  AppNavigator(top()).popDone("ok");
  EXPECT_EQ(QCoro::waitFor(std::move(pushed))->data(), QVariant("ok"));
}

TEST(NavigatorTransitionTest, PlaysTheThemesTransitionOrTheFade) {
  ServiceRegistry::instance().reset();
  auto platform = std::make_shared<PlatformWrapper>();
  ServiceRegistry::instance().registerSingleton<PlatformWrapper>(platform);
  Animations::setEnabled(true);
  using Kind = PageTransitionOverlay::Kind;
  struct Case {
    WrappedPlatform platform;
    bool fade;
    Kind expected;
  };
  for (const Case& c : {Case{WrappedPlatform::iOS, false, Kind::cupertinoSlide},
                        Case{WrappedPlatform::android, false, Kind::zoom},
                        Case{WrappedPlatform::iOS, true, Kind::fade}}) {
    platform->overrideWrappedPlatform(c.platform);
    AppScope window;
    window.setTheme(std::make_shared<AppThemeData>(appThemeLight()));
    auto* navigator = new Navigator(&window);
    navigator->resize(100, 100);
    navigator->push(std::make_unique<Route>(screen("first"), RouteSettings{}));
    window.show();
    auto pushed = c.fade ? AppNavigator(navigator).pushFadeAnimation(screen("second"))
                         : AppNavigator(navigator).push(screen("second"));
    // The stack has changed at once; the overlay only plays the look on top.
    EXPECT_EQ(navigator->routeCount(), 2);
    auto overlays = navigator->findChildren<PageTransitionOverlay*>();
    ASSERT_EQ(overlays.size(), 1);
    EXPECT_EQ(overlays.first()->kind(), c.expected);
    AppNavigator(navigator).pop();
    // A new transition replaces the one still running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(navigator->findChildren<PageTransitionOverlay*>().size(), 1);
    EXPECT_EQ(waitForTask(std::move(pushed)), NavigationResult::cancelled());
  }
  Animations::setEnabled(false);
  ServiceRegistry::instance().reset();
}

}  // namespace
