#include <gtest/gtest.h>

#include <QLabel>
#include <QVBoxLayout>

#include "common/navigation/navigator.h"
#include "testing/wait_for_task.h"

namespace {

QWidget* page(const QString& name) {
  auto* w = new QLabel(name);
  w->setObjectName(name);
  return w;
}

class NavigatorOverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(360, 640);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    navigator = new Navigator(&window);
    layout->addWidget(navigator);
    navigator->push(std::make_unique<Route>(page("first"), RouteSettings{}));
    window.show();
  }

  std::shared_ptr<RouteCompletion> push(const QString& name, RouteTransition transition) {
    return navigator->push(std::make_unique<Route>(page(name), RouteSettings{}, transition));
  }
  QWidget* find(const QString& name) { return navigator->findChild<QWidget*>(name); }
  QStringList visible() {
    QStringList names;
    for (const Route* route : navigator->routes()) {
      if (route->page()->isVisible()) names << route->page()->objectName();
    }
    return names;
  }

  QWidget window;
  Navigator* navigator = nullptr;
};

}  // namespace

TEST_F(NavigatorOverlayTest, AnOverlayLiesOverThePageBelowAndCoversTheNavigator) {
  push("page", RouteTransition::page);
  push("dialog", RouteTransition::overlay);
  EXPECT_EQ(visible(), (QStringList{"page", "dialog"}));
  EXPECT_EQ(find("dialog")->geometry(), navigator->rect());
  window.resize(400, 700);
  QCoreApplication::sendPostedEvents();
  window.layout()->activate();
  EXPECT_EQ(find("dialog")->geometry(), navigator->rect());
}

TEST_F(NavigatorOverlayTest, PopsWithItsResultAndUncoversThePage) {
  push("page", RouteTransition::page);
  auto completion = push("dialog", RouteTransition::overlay);
  EXPECT_TRUE(navigator->pop(NavigationResult::done(7)));
  auto awaited =
      [](std::shared_ptr<RouteCompletion> c) -> QCoro::Task<std::optional<NavigationResult>> {
    co_return co_await *c;
  };
  EXPECT_EQ(waitForTask(awaited(completion)), NavigationResult::done(7));
  EXPECT_EQ(visible(), QStringList{"page"});
}

TEST_F(NavigatorOverlayTest, APagePushedOverAnOverlayHidesItUntilItGoes) {
  push("dialog", RouteTransition::overlay);
  push("sheet", RouteTransition::overlay);
  EXPECT_EQ(visible(), (QStringList{"first", "dialog", "sheet"}));
  push("page", RouteTransition::page);
  EXPECT_EQ(visible(), QStringList{"page"});
  navigator->pop(std::nullopt);
  EXPECT_EQ(visible(), (QStringList{"first", "dialog", "sheet"}));
  // The later overlay is drawn over the earlier one.
  const QObjectList order = navigator->children();
  EXPECT_LT(order.indexOf(find("dialog")), order.indexOf(find("sheet")));
}
