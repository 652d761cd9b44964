#include "quitter/router/app_analytics_screen_observer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "common/navigation/navigator.h"
#include "common/navigation/route.h"
#include "quitter/router/analytics_screen_names.h"

namespace {

class ObserverTest : public ::testing::Test {
 protected:
  ObserverTest()
      : m_observer(&m_navigator,
                   [this](const QString& screenClass, const QString& screenName) {
                     m_views.append(screenClass + "/" + screenName);
                   },
                   true) {}

  static std::unique_ptr<Route> page(const QString& screenClass) {
    return std::make_unique<Route>(
        new QWidget(), RouteSettings{std::nullopt, AnalyticsScreenNames::forClass(screenClass)});
  }
  void endOfTurn() { QCoreApplication::processEvents(); }

  Navigator m_navigator;
  QStringList m_views;
  AppAnalyticsScreenObserver m_observer;
};

TEST_F(ObserverTest, TwoPushesInOneTurnReportTheSecond) {
  m_navigator.push(page("HomeScreen"));
  m_navigator.push(page("SettingsScreen"));
  EXPECT_TRUE(m_views.isEmpty()) << "reported at the end of the turn";
  endOfTurn();
  EXPECT_EQ(m_views, QStringList{"SettingsScreen/Settings"});
}

TEST_F(ObserverTest, PopReportsTheRouteBelow) {
  m_navigator.push(page("HomeScreen"));
  endOfTurn();
  m_navigator.push(page("CravingsScreen"));
  endOfTurn();
  m_navigator.pop(std::nullopt);
  endOfTurn();
  EXPECT_EQ(m_views, (QStringList{"HomeScreen/Home", "CravingsScreen/Cravings", "HomeScreen/Home"}));
}

TEST_F(ObserverTest, ARouteGoneBeforeTheReportIsNotReported) {
  m_navigator.push(page("HomeScreen"));
  endOfTurn();
  m_views.clear();
  m_navigator.push(page("CravingsScreen"));
  m_navigator.pop(std::nullopt);  // the pop offers Home, which is still on the stack
  endOfTurn();
  EXPECT_EQ(m_views, QStringList{"HomeScreen/Home"});
}

TEST_F(ObserverTest, UnknownScreensAndTheFirstPageName) {
  m_navigator.push(std::make_unique<Route>(new QWidget(), RouteSettings{std::nullopt, std::nullopt}));
  endOfTurn();
  EXPECT_TRUE(m_views.isEmpty());
  m_navigator.push(
      std::make_unique<Route>(new QWidget(), RouteSettings{QStringLiteral("/"), std::nullopt}));
  endOfTurn();
  EXPECT_EQ(m_views, QStringList{"WelcomeScreen/Welcome"});
}

}  // namespace
