#include "quitter/router/route_prefixes.h"

#include <gtest/gtest.h>

#include "testing/qt_printers.h"

TEST(RoutePrefixesTest, OpensEachPathSegmentWithTheQueryOnTheLast) {
  const struct {
    QString route;
    QStringList prefixes;
  } cases[] = {
      {"/", {}},
      {"", {}},
      {"/settings", {"/settings"}},
      {"/health/detail?id=7", {"/health", "/health/detail?id=7"}},
      {"/communityBuddies/userProfile?nick=lynx",
       {"/communityBuddies", "/communityBuddies/userProfile?nick=lynx"}},
      {"//health///detail", {"/health", "/health/detail"}},
      {"/achievements/detail?id=a/b/c", {"/achievements", "/achievements/detail?id=a/b/c"}},
      {"/reportedUserBanned?nick=lynx&extra=x%2Fy.jpg",
       {"/reportedUserBanned?nick=lynx&extra=x%2Fy.jpg"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(routePrefixes(c.route), c.prefixes) << c.route.toStdString();
  }
}
