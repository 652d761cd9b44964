#include "quitter/notifications/notification_payload_route_mapper.h"

#include <gtest/gtest.h>

#include "quitter/notifications/payload_json_mapper.h"

namespace {

struct PayloadRouteCase {
  const char* payload;
  const char* route;
};

TEST(NotificationPayloadRouteMapperTest, EachTypeLeadsToItsRoute) {
  const PayloadRouteCase cases[] = {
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
  };
  for (const PayloadRouteCase& c : cases) {
    EXPECT_EQ(NotificationPayloadRouteMapper::toRoute(PayloadJsonMapper::fromJson(c.payload)),
              c.route)
        << c.payload;
  }
}

TEST(NotificationPayloadRouteMapperTest, NoPayloadLeadsHome) {
  EXPECT_EQ(NotificationPayloadRouteMapper::toRoute(std::nullopt), "/");
}

}  // namespace
