#include "quitter/router/app_route_generator.h"

#include <QUrl>
#include <QtDebug>

#include "common/infrastructure/http/session_provider.h"
#include "common/navigation/route.h"
#include "common/navigation/route_uri_parser.h"
#include "platform/service_registry.h"
#include "quitter/data/current_quitter.h"
#include "quitter/data/quitter.h"
#include "quitter/router/analytics_screen_names.h"
#include "quitter/router/app_screens.h"
#include "quitter/router/router_log.h"
#include "quitter/router/screen_names.h"

using namespace ScreenNames;

namespace {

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
  qCDebug(lcRouter).noquote() << "onGenerateRoute uri:" << uri.toString();
  qCDebug(lcRouter).noquote() << "onGenerateRoute uri.pathSegments:" << segments;
  qCDebug(lcRouter).noquote() << "onGenerateRoute uri.pathSegments.length:" << segments.size();

  const bool hasQuitData = currentQuitter().has_value();
  if (segments.isEmpty()) return target(hasQuitData ? kHome : kWelcome);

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
    if (look.isSignedIn()) return target(kHome);
    if (hasQuitData) return target(kOnboardingSignIn);
    return target(kLoginLanding, {{"source", "signInLink"}});
  }
  if (last == "start") return target(hasQuitData ? kHome : kOnboarding);
  if (last == "settings") return target(kSettings);
  if (last == "achievements") return needing(hasQuitData, kAchievementsList);
  if (last == "heart-recovery" && hasQuitData && look.hasHeartRateSource()) {
    return target(kHeartRecovery);
  }
  if (last == "health") return needing(hasQuitData, kHealthList);
  if (last == "specialDay") return needing(id.has_value(), kSpecialDayDetail, withId());
  if (last == "communityChat") return target(kCommunity, withId({{"tab", "chat"}}));
  if (last == "communityMentions") return target(kCommunity, withId({{"tab", "mentions"}}));
  if (last == "communityBuddies") return target(kCommunity, withId({{"tab", "buddies"}}));
  if (last == "liveSessions") return target(kLiveSessionsList);
  if (last == "devices") return target(kManageDevices);
  if (last == "emailValidated") return target(kUserEmailValidated);
  if (last == "userBanned") return target(kUserBanned);
  if (last == "userUnbanned") return target(kUserUnbanned);
  if (last == "reportedUserBanned") {
    QVariantMap arguments;
    if (nick) arguments.insert("nick", *nick);
    if (extra) arguments.insert("extra", *extra);
    return target(kReportedUserBanned, arguments);
  }
  if (last == "reports") return target(kReportedMessages);
  if (last == "userProfile") {
    return needing(nick.has_value(), kPublicUserProfile,
                   {{"nick", nick.value_or(QString())}, {"source", "chat"}});
  }
  if (last == "buddiesRequests") return target(kBuddiesRequests);
  if (last == "detail") {
    const QString first = segments.first();
    if (first == "health") {
      return needing(hasQuitData && id && look.hasHealthImprovement(*id), kHealthDetail,
                     withId({{"fromNotification", true}}));
    }
    if (first == "achievements") {
      return needing(hasQuitData && id && look.hasAchievement(*id), kAchievementsDetail,
                     withId({{"fromNotification", true}}));
    }
    if (first == "liveSessions") return needing(id.has_value(), kSessionDetail, withId());
    if (first == "reports") {
      return needing(nick.has_value(), kAdminUserProfile,
                     {{"nick", nick.value_or(QString())}, {"tab", "lastMessages"}});
    }
  }
  if (last == "reading-nook") return target(kCourse);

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
