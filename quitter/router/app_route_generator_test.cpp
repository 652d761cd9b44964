#include "quitter/router/app_route_generator.h"

#include <gtest/gtest.h>

#include "common/navigation/route.h"
#include "platform/service_registry.h"
#include "quitter/data/current_quitter.h"
#include "quitter/data/quitter.h"

namespace {

const Quitter kQuitter(QDateTime(QDate(2024, 1, 1), QTime(8, 0), Qt::UTC), 20, 10, 5.0,
                       std::nullopt);

class AppRouteGeneratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ServiceRegistry::instance().reset();
    ServiceRegistry::instance().registerSingleton<RouteLookups>(std::make_shared<RouteLookups>());
    setCurrentQuitter(kQuitter);
  }
  void TearDown() override { ServiceRegistry::instance().reset(); }
  // The answers features give; the rest keep their defaults. The quit data stay as they are.
  void useLookups(const std::function<void(RouteLookups&)>& answer) {
    RouteLookups& lookups = *getIt<RouteLookups>();
    lookups = RouteLookups{};
    answer(lookups);
  }
};

struct RouteCase {
  const char* name;
  RouteTarget target;
};

void expectTargets(std::initializer_list<RouteCase> cases) {
  for (const RouteCase& c : cases) {
    EXPECT_EQ(AppRouteGenerator::targetFor(c.name).screen, c.target.screen) << c.name;
    EXPECT_EQ(AppRouteGenerator::targetFor(c.name).arguments, c.target.arguments) << c.name;
  }
}

TEST_F(AppRouteGeneratorTest, NamesLeadToTheirScreensWithQuitData) {
  expectTargets({
      {"/", {"HomeScreen", {}}},
      {"/start", {"HomeScreen", {}}},
      {"/sign-in", {"OnboardingSignInScreen", {}}},
      {"/settings", {"SettingsScreen", {}}},
      {"/achievements", {"AchievementsListScreen", {}}},
      {"/health", {"HealthListScreen", {}}},
      {"/specialDay?id=7", {"SpecialDayDetailScreen", {{"id", "7"}}}},
      {"/communityChat?id=12", {"CommunityScreen", {{"id", "12"}, {"tab", "chat"}}}},
      {"/communityChat", {"CommunityScreen", {{"tab", "chat"}}}},
      {"/communityMentions?id=3", {"CommunityScreen", {{"id", "3"}, {"tab", "mentions"}}}},
      {"/communityBuddies", {"CommunityScreen", {{"tab", "buddies"}}}},
      {"/liveSessions", {"LiveSessionsListScreen", {}}},
      {"/devices", {"ManageDevicesScreen", {}}},
      {"/emailValidated", {"UserEmailValidatedScreen", {}}},
      {"/userBanned", {"UserBannedScreen", {}}},
      {"/userUnbanned", {"UserUnbannedScreen", {}}},
      {"/reportedUserBanned?nick=ana&extra=spam",
       {"ReportedUserBannedScreen", {{"nick", "ana"}, {"extra", "spam"}}}},
      {"/reports", {"ReportedMessagesScreen", {}}},
      {"/userProfile?nick=ana", {"PublicUserProfileScreen", {{"nick", "ana"}, {"source", "chat"}}}},
      {"/buddiesRequests", {"BuddiesRequestsScreen", {}}},
      {"/reading-nook", {"CourseScreen", {}}},
      {"/en/reading-nook", {"CourseScreen", {}}},
  });
}

TEST_F(AppRouteGeneratorTest, DetailRowsFollowTheFirstSegment) {
  expectTargets({
      {"/health/detail?id=3", {"HealthDetailScreen", {{"id", "3"}, {"fromNotification", true}}}},
      {"/achievements/detail?id=cigs_100",
       {"AchievementsDetailScreen", {{"id", "cigs_100"}, {"fromNotification", true}}}},
      {"/liveSessions/detail?id=9", {"SessionDetailScreen", {{"id", "9"}}}},
      {"/reports/detail?nick=bo",
       {"AdminUserProfileScreen", {{"nick", "bo"}, {"tab", "lastMessages"}}}},
      {"/other/detail?id=3", {"AutoPopScreen", {}}},
      {"/health/detail", {"AutoPopScreen", {}}},
  });
  useLookups([](RouteLookups& l) {
    l.hasHealthImprovement = [](const QString& id) { return id == "3"; };
  });
  expectTargets({
      {"/health/detail?id=3", {"HealthDetailScreen", {{"id", "3"}, {"fromNotification", true}}}},
      {"/health/detail?id=99", {"AutoPopScreen", {}}},
  });
}

TEST_F(AppRouteGeneratorTest, UnknownLastSegmentIsACourseSlug) {
  expectTargets({{"/some-pill", {"AutoPopScreen", {}}},
                 {"/heart-recovery", {"AutoPopScreen", {}}},
                 {"/x/detail", {"AutoPopScreen", {}}}});
  useLookups([](RouteLookups& l) {
    l.hasHeartRateSource = [] { return true; };
    l.courseScreenForSlug = [](const QString& slug) -> std::optional<QString> {
      if (slug == "detail") return QStringLiteral("CoursePillDetailScreen");
      if (slug == "quit-week-1") return QStringLiteral("CourseModuleTitleScreen");
      return std::nullopt;
    };
  });
  expectTargets({
      {"/quit-week-1", {"CourseModuleTitleScreen", {{"slug", "quit-week-1"}}}},
      {"/x/detail", {"CoursePillDetailScreen", {{"slug", "detail"}}}},
      {"/heart-recovery", {"HeartRecoveryScreen", {}}},
      {"/unknown", {"AutoPopScreen", {}}},
  });
}

TEST_F(AppRouteGeneratorTest, WithoutQuitDataOrSignedIn) {
  setCurrentQuitter(std::nullopt);
  useLookups([](RouteLookups& l) { l.hasHeartRateSource = [] { return true; }; });
  expectTargets({
      {"/", {"WelcomeScreen", {}}},
      {"/start", {"OnboardingScreen", {}}},
      {"/sign-in", {"LoginLandingScreen", {{"source", "signInLink"}}}},
      {"/achievements", {"AutoPopScreen", {}}},
      {"/heart-recovery", {"AutoPopScreen", {}}},
      {"/health/detail?id=3", {"AutoPopScreen", {}}},
      {"/settings", {"SettingsScreen", {}}},
  });
  useLookups([](RouteLookups& l) { l.isSignedIn = [] { return true; }; });
  expectTargets({{"/sign-in", {"HomeScreen", {}}}});
}

TEST_F(AppRouteGeneratorTest, PageRoutesCarryTheScreensAnalyticsNames) {
  const auto health = AppRouteGenerator::onGenerateRoute({QStringLiteral("/health"), {}});
  ASSERT_TRUE(health->settings().analyticsNames.has_value());
  EXPECT_EQ(health->settings().analyticsNames->second, "HealthList");
  EXPECT_FALSE(health->settings().name.has_value());

  const auto autoPop = AppRouteGenerator::onGenerateRoute({QStringLiteral("/nowhere"), {}});
  EXPECT_EQ(autoPop->settings().name, "/");
  EXPECT_FALSE(autoPop->settings().analyticsNames.has_value());
  delete health->page();
  delete autoPop->page();
}

}  // namespace
