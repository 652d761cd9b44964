#include "quitter/router/app_route_generator.h"

#include <QUrl>
#include <QtDebug>

#include "common/infrastructure/http/session_provider.h"
#include "common/infrastructure/routing/route_uri_parser.h"
#include "common/navigation/route.h"
#include "platform/service_registry.h"
#include "quitter/app_log.h"
#include "quitter/data/current_quitter.h"
#include "quitter/data/quitter.h"
#include "quitter/infrastructure/routing/app_screens.h"
#include "quitter/router/analytics_screen_names.h"

namespace {

const QString kAutoPop = QStringLiteral("AutoPopScreen");

RouteTarget target(const QString& screen, QVariantMap arguments = {}) {
  return RouteTarget{screen, std::move(arguments)};
}

}  // namespace

RouteLookups AppRouteGenerator::lookups() {
  RouteLookups found;
  auto& registry = ServiceRegistry::instance();
  if (registry.isRegistered<RouteLookups>()) found = *registry.get<RouteLookups>();
  if (!found.isSignedIn) {
    found.isSignedIn = [] {
      auto& services = ServiceRegistry::instance();
      return services.isRegistered<SessionProvider>() &&
             services.get<SessionProvider>()->accessToken().has_value();
    };
  }
  return found;
}

RouteTarget AppRouteGenerator::targetFor(const QString& routeName) {
  const QUrl uri(routeName);
  const QStringList segments = uri.path().split(u'/', Qt::SkipEmptyParts);
  qCDebug(lcApp).noquote() << "onGenerateRoute uri:" << uri.toString();
  qCDebug(lcApp).noquote() << "onGenerateRoute uri.pathSegments:" << segments;
  qCDebug(lcApp).noquote() << "onGenerateRoute uri.pathSegments.length:" << segments.size();

  const bool hasQuitData = currentQuitter().has_value();
  if (segments.isEmpty()) return target(hasQuitData ? "HomeScreen" : "WelcomeScreen");

  const RouteUriParser parser;
  const std::optional<QString> id = parser.parseId(routeName);
  const std::optional<QString> nick = parser.parseNick(routeName);
  const std::optional<QString> extra = parser.parseExtra(routeName);
  const RouteLookups look = lookups();
  const QString last = segments.last();
  const auto withId = [&id](QVariantMap arguments = {}) {
    if (id) arguments.insert("id", *id);
    return arguments;
  };
  // A screen that shows the quit data or one entry needs them; without, the link closes.
  const auto needing = [&](bool present, const QString& screen, QVariantMap arguments = {}) {
    return present ? target(screen, std::move(arguments)) : target(kAutoPop);
  };

  if (last == "sign-in") {
    if (look.isSignedIn()) return target("HomeScreen");
    if (hasQuitData) return target("OnboardingSignInScreen");
    return target("LoginLandingScreen", {{"source", "signInLink"}});
  }
  if (last == "start") return target(hasQuitData ? "HomeScreen" : "OnboardingScreen");
  if (last == "settings") return target("SettingsScreen");
  if (last == "achievements") return needing(hasQuitData, "AchievementsListScreen");
  if (last == "heart-recovery" && hasQuitData && look.hasHeartRateSource()) {
    return target("HeartRecoveryScreen");
  }
  if (last == "health") return needing(hasQuitData, "HealthListScreen");
  if (last == "specialDay") return needing(id.has_value(), "SpecialDayDetailScreen", withId());
  if (last == "communityChat") return target("CommunityScreen", withId({{"tab", "chat"}}));
  if (last == "communityMentions") return target("CommunityScreen", withId({{"tab", "mentions"}}));
  if (last == "communityBuddies") return target("CommunityScreen", withId({{"tab", "buddies"}}));
  if (last == "liveSessions") return target("LiveSessionsListScreen");
  if (last == "devices") return target("ManageDevicesScreen");
  if (last == "emailValidated") return target("UserEmailValidatedScreen");
  if (last == "userBanned") return target("UserBannedScreen");
  if (last == "userUnbanned") return target("UserUnbannedScreen");
  if (last == "reportedUserBanned") {
    QVariantMap arguments;
    if (nick) arguments.insert("nick", *nick);
    if (extra) arguments.insert("extra", *extra);
    return target("ReportedUserBannedScreen", arguments);
  }
  if (last == "reports") return target("ReportedMessagesScreen");
  if (last == "userProfile") {
    return needing(nick.has_value(), "PublicUserProfileScreen",
                   {{"nick", nick.value_or(QString())}, {"source", "chat"}});
  }
  if (last == "buddiesRequests") return target("BuddiesRequestsScreen");
  if (last == "detail") {
    const QString first = segments.first();
    if (first == "health") {
      return needing(hasQuitData && id && look.hasHealthImprovement(*id), "HealthDetailScreen",
                     withId({{"fromNotification", true}}));
    }
    if (first == "achievements") {
      return needing(hasQuitData && id && look.hasAchievement(*id), "AchievementsDetailScreen",
                     withId({{"fromNotification", true}}));
    }
    if (first == "liveSessions") return needing(id.has_value(), "SessionDetailScreen", withId());
    if (first == "reports") {
      return needing(nick.has_value(), "AdminUserProfileScreen",
                     {{"nick", nick.value_or(QString())}, {"tab", "lastMessages"}});
    }
  }
  if (last == "reading-nook") return target("CourseScreen");

  if (const auto course = look.courseScreenForSlug(last)) return target(*course, {{"slug", last}});
  return target(kAutoPop);
}

std::unique_ptr<Route> AppRouteGenerator::onGenerateRoute(const RouteSettings& settings) {
  const QString name = settings.name.value_or(QString());
  const RouteTarget routeTarget = targetFor(name);
  QWidget* page = AppScreens::create(routeTarget, name);
  if (routeTarget.screen == kAutoPop) {
    return std::make_unique<Route>(page, RouteSettings{QStringLiteral("/"), std::nullopt});
  }
  return std::make_unique<Route>(
      page, RouteSettings{std::nullopt, AnalyticsScreenNames::forClass(routeTarget.screen)});
}
