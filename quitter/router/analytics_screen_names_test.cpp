#include "quitter/router/analytics_screen_names.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "quitter/router/app_analytics_route_settings.h"

namespace {

TEST(AnalyticsScreenNames, HoldsTheSixtyEightScreensNamedWithoutTheSuffix) {
  const auto& table = AnalyticsScreenNames::table();
  EXPECT_EQ(table.size(), 68);
  for (auto it = table.cbegin(); it != table.cend(); ++it) {
    EXPECT_TRUE(it.key().endsWith("Screen")) << it.key().toStdString();
    EXPECT_EQ(it->first, it.key());
    if (it.key() == "AchievementsDetailScreen" || it.key() == "BuddiesRequestsScreen") continue;
    EXPECT_EQ(it->second + "Screen", it.key());
  }
  EXPECT_EQ(AnalyticsScreenNames::forClass("AchievementsDetailScreen")->second,
            "AchievementDetail");
  EXPECT_EQ(AnalyticsScreenNames::forClass("BuddiesRequestsScreen")->second, "BuddyRequests");
  EXPECT_EQ(AnalyticsScreenNames::forClass("WelcomeScreen")->second, "Welcome");
  EXPECT_FALSE(AnalyticsScreenNames::forClass("AutoPopScreen").has_value());
}

TEST(AnalyticsScreenNames, ReportedNamesOfRouteSettings) {
  QWidget unknown;
  EXPECT_FALSE(analyticsRouteSettingsFor(&unknown).analyticsNames.has_value());
  EXPECT_EQ(analyticsRouteSettingsFor(&unknown, QString("/x")).name, "/x");

  const RouteSettings plainFirstPage{QStringLiteral("/"), std::nullopt};
  const auto welcome = analyticsScreenNamesOf(plainFirstPage, true);
  ASSERT_TRUE(welcome.has_value());
  EXPECT_EQ(*welcome, std::make_pair(QString("WelcomeScreen"), QString("Welcome")));
  EXPECT_FALSE(analyticsScreenNamesOf(plainFirstPage, false).has_value());
  EXPECT_FALSE(analyticsScreenNamesOf({QStringLiteral("/other"), std::nullopt}, true));
  const RouteSettings named{std::nullopt, std::make_pair(QString("HomeScreen"), QString("Home"))};
  EXPECT_EQ(analyticsScreenNamesOf(named, true)->second, "Home");
}

}  // namespace
