#include "quitter/feature_registrations.h"

#include <gtest/gtest.h>

#include <QSet>
#include <iostream>
#include <set>

#include "platform/service_registry.h"
#include "quitter/data/current_quitter.h"
#include "quitter/data/quitter.h"
#include "quitter/infrastructure/developer_action_names.h"
#include "quitter/notifications/notification_kinds.h"
#include "quitter/notifications/notification_payload_route_mapper.h"
#include "quitter/notifications/payload_json_mapper.h"
#include "quitter/push/push_payload_types.h"
#include "quitter/router/analytics_screen_names.h"
#include "quitter/router/app_route_generator.h"
#include "quitter/router/app_screens.h"
#include "quitter/router/screen_names.h"
#include "testing/qt_printers.h"

namespace {

const Quitter kQuitter(QDateTime(QDate(2024, 1, 1), QTime(8, 0), Qt::UTC), 20, 10, 5.0,
                       std::nullopt);

// Every route name the generator tells apart; the registrations' own routes are added.
const char* const kRouteNames[] = {
    "/",               "/start",          "/sign-in",           "/settings",
    "/achievements",   "/heart-recovery", "/health",            "/specialDay",
    "/communityChat",  "/communityMentions", "/communityBuddies", "/liveSessions",
    "/devices",        "/emailValidated", "/userBanned",        "/userUnbanned",
    "/reportedUserBanned", "/reports",    "/userProfile",       "/buddiesRequests",
    "/health/detail",  "/achievements/detail", "/liveSessions/detail", "/reports/detail",
    "/reading-nook",   "/quit-week-1",    "/first-pill",        "/unknown",
};

class FeatureRegistrationsTest : public ::testing::Test {
 protected:
  void SetUp() override { ServiceRegistry::instance().reset(); }
  void TearDown() override { ServiceRegistry::instance().reset(); }

  // Every state a route is generated in: with and without quit data, signed in or not, and
  // look-ups that find every id and slug (the features that answer them are still to come).
  template <class Visit>
  void forEveryState(const Visit& visit) {
    for (const bool quitData : {false, true}) {
      for (const bool signedIn : {false, true}) {
        // The quit data live in the registry: set them after the reset.
        ServiceRegistry::instance().reset();
        setCurrentQuitter(quitData ? std::optional<Quitter>(kQuitter) : std::nullopt);
        auto lookups = std::make_shared<RouteLookups>();
        lookups->isSignedIn = [signedIn] { return signedIn; };
        lookups->hasHeartRateSource = [] { return true; };
        lookups->courseScreenForSlug = [](const QString& slug) -> std::optional<QString> {
          if (slug == "quit-week-1") return QString(ScreenNames::kCourseModuleTitle);
          if (slug == "first-pill") return QString(ScreenNames::kCoursePillDetail);
          return std::nullopt;
        };
        ServiceRegistry::instance().registerSingleton<RouteLookups>(lookups);
        visit();
      }
    }
  }

  static QString withArguments(const QString& route, bool arguments) {
    return arguments ? route + "?id=7&nick=ana&extra=spam" : route;
  }
};

TEST_F(FeatureRegistrationsTest, EveryScreenTheRouterCanOpenIsDeclaredByAFeature) {
  AppScreens screens;
  QStringList routes;
  for (const char* route : kRouteNames) routes.append(QString::fromLatin1(route));
  for (const FeatureRegistration& feature : featureRegistrations()) {
    for (const ScreenRegistration& screen : feature.screens) {
      screens.declare(screen.screenClass, screen.creator);
      routes.append(screen.routes);
    }
  }
  QSet<QString> undeclared;
  forEveryState([&] {
    for (const QString& route : routes) {
      for (const bool arguments : {false, true}) {
        const QString screen = AppRouteGenerator::targetFor(withArguments(route, arguments)).screen;
        if (screen != ScreenNames::kAutoPop && !screens.isDeclared(screen)) {
          undeclared.insert(screen + " (from " + route + ")");
        }
      }
    }
  });
  EXPECT_TRUE(undeclared.isEmpty()) << QStringList(undeclared.values()).join(", ").toStdString();
  std::cout << "Screens waiting for their feature: "
            << screens.waitingForFeature().join(", ").toStdString() << std::endl;
}

TEST_F(FeatureRegistrationsTest, EachRouteAFeatureNamesLeadsToItsScreen) {
  for (const FeatureRegistration& feature : featureRegistrations()) {
    for (const ScreenRegistration& screen : feature.screens) {
      for (const QString& route : screen.routes) {
        bool reached = false;
        forEveryState([&] {
          for (const bool arguments : {false, true}) {
            reached = reached ||
                      AppRouteGenerator::targetFor(withArguments(route, arguments)).screen ==
                          screen.screenClass;
          }
        });
        EXPECT_TRUE(reached) << feature.feature.toStdString() << ": " << route.toStdString()
                             << " never opens " << screen.screenClass.toStdString();
      }
    }
  }
}

TEST_F(FeatureRegistrationsTest, OneFeatureOwnsEachScreenAndAnalyticsNamesIt) {
  QHash<QString, QString> owners;
  for (const FeatureRegistration& feature : featureRegistrations()) {
    for (const ScreenRegistration& screen : feature.screens) {
      EXPECT_FALSE(owners.contains(screen.screenClass))
          << screen.screenClass.toStdString() << " is declared by "
          << owners.value(screen.screenClass).toStdString() << " and "
          << feature.feature.toStdString();
      owners.insert(screen.screenClass, feature.feature);
      // The developer tools are not pages analytics counts; every other screen is.
      EXPECT_EQ(AnalyticsScreenNames::forClass(screen.screenClass).has_value(),
                feature.feature != "debug")
          << screen.screenClass.toStdString();
    }
  }
}

TEST_F(FeatureRegistrationsTest, EveryDeveloperActionTheToolsAskForIsOfferedOnce) {
  QHash<QString, int> offered;
  for (const FeatureRegistration& feature : featureRegistrations()) {
    for (const DeveloperAction& action : feature.developerActions) {
      ++offered[action.name];
      EXPECT_TRUE(action.run) << action.name.toStdString();
    }
    for (const GalleryDialogSample& dialog : feature.galleryDialogs) ++offered[dialog.dialogClass];
  }
  for (const QLatin1StringView name : DeveloperActionNames::kAll) {
    EXPECT_EQ(offered.value(name), 1) << QString(name).toStdString();
  }
}

// The features' notification kinds in a catalogue of the registry, as the app's set-up makes it.
std::shared_ptr<NotificationKinds> registeredNotificationKinds() {
  auto kinds = std::make_shared<NotificationKinds>();
  for (const FeatureRegistration& feature : featureRegistrations()) {
    for (const NotificationKind& kind : feature.notificationKinds) kinds->add(kind);
  }
  ServiceRegistry::instance().registerSingleton<NotificationKinds>(kinds);
  return kinds;
}

struct NotificationRouteCase {
  const char* payload;
  const char* route;
};

TEST_F(FeatureRegistrationsTest, EachNotificationTypeLeadsToItsRoute) {
  registeredNotificationKinds();
  const NotificationRouteCase cases[] = {
      {R"({"type":"itIsQuitTime","id":"9","nick":null,"extra":null})", "/health"},
      {R"({"type":"healthImprovement","id":"7","nick":null,"extra":null})",
       "/health/detail?id=7"},
      {R"({"type":"achievement","id":"cig_100","nick":null,"extra":null})",
       "/achievements/detail?id=cig_100"},
      {R"({"type":"specialDay","id":"no_tobacco_day","nick":null,"extra":null})",
       "/specialDay?id=no_tobacco_day"},
      {R"({"type":"mention","id":"es","nick":null,"extra":null})", "/communityMentions?id=es"},
      {R"({"type":"missingMentions","id":null,"nick":null,"extra":null})", "/communityMentions"},
      {R"({"type":"liveSession","id":"42","nick":null,"extra":null})",
       "/liveSessions/detail?id=42"},
      {R"({"type":"newLogin","id":null,"nick":null,"extra":null})", "/settings/devices"},
      {R"({"type":"emailValidated","id":null,"nick":null,"extra":null})", "/emailValidated"},
      {R"({"type":"userBanned","id":null,"nick":null,"extra":null})", "/userBanned"},
      {R"({"type":"userUnbanned","id":null,"nick":null,"extra":null})", "/userUnbanned"},
      {R"({"type":"buddyNewInvitation","id":"81","nick":null,"extra":null})",
       "/communityBuddies/buddiesRequests"},
      {R"({"type":"buddyInvitationAccepted","id":null,"nick":"lynx","extra":null})",
       "/communityBuddies/userProfile?nick=lynx"},
      {R"({"type":"reportedUserBanned","id":null,"nick":"lynx","extra":null})",
       "/reportedUserBanned?nick=lynx"},
      {R"({"type":"reportedUserBanned","id":null,"nick":"lynx","extra":"x.jpg"})",
       "/reportedUserBanned?nick=lynx&extra=x.jpg"},
      // Values are percent-encoded: "/", "&", "?", "+" and spaces stay inside their parameter.
      {R"({"type":"healthImprovement","id":"a/b&c=d?e","nick":null,"extra":null})",
       "/health/detail?id=a%2Fb%26c%3Dd%3Fe"},
      {R"({"type":"buddyInvitationAccepted","id":null,"nick":"ana maria+1","extra":null})",
       "/communityBuddies/userProfile?nick=ana%20maria%2B1"},
      {R"({"type":"achievement","id":"ü","nick":null,"extra":null})",
       "/achievements/detail?id=%C3%BC"},
      {R"({"type":"reportedUserBanned","id":null,"nick":"a&b","extra":"c d"})",
       "/reportedUserBanned?nick=a%26b&extra=c%20d"},
  };
  for (const NotificationRouteCase& c : cases) {
    EXPECT_EQ(NotificationPayloadRouteMapper::toRoute(PayloadJsonMapper::fromJson(c.payload)),
              c.route)
        << c.payload;
  }
}

TEST_F(FeatureRegistrationsTest, EveryPushNotificationTypeHasAFeatureThatRoutesIt) {
  const std::shared_ptr<NotificationKinds> kinds = registeredNotificationKinds();
  using namespace PushPayloadTypes;
  for (const char* type : {kMention, kNewLogin, kEmailValidated, kUserBanned, kUserUnbanned,
                           kBuddyNewInvitation, kBuddyInvitationAccepted, kReportedUserBanned}) {
    const NotificationKind* kind = kinds->find(QString::fromLatin1(type));
    ASSERT_NE(kind, nullptr) << type;
    EXPECT_TRUE(kind->route) << type;
  }
}

TEST_F(FeatureRegistrationsTest, TheScheduleRebuildRunsTheKindsScheduledAheadInTheirOrder) {
  const std::vector<NotificationKind> scheduled = registeredNotificationKinds()->scheduled();
  QStringList order;
  std::set<int> positions;
  for (const NotificationKind& kind : scheduled) {
    order.append(kind.type);
    EXPECT_TRUE(positions.insert(kind.schedulePosition).second)
        << kind.type.toStdString() << " shares its position";
  }
  EXPECT_EQ(order, (QStringList{"liveSession", "itIsQuitTime", "specialDay", "healthImprovement",
                                "achievement"}));
}

}  // namespace
