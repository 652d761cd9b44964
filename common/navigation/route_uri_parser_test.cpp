#include "common/navigation/route_uri_parser.h"

#include <gtest/gtest.h>

namespace {
struct ParseCase {
  const char* uri;
  const char* key;
  std::optional<QString> expected;
};
}  // namespace

TEST(RouteUriParser, ReadsQueryParameters) {
  const ParseCase cases[] = {
      {"/profile?nick=ana", "nick", "ana"},
      {"/profile", "nick", std::nullopt},
      {"/profile?", "nick", std::nullopt},
      {"/session?id=17&extra=live", "id", "17"},
      {"/session?id=17&extra=live", "extra", "live"},
      {"/session?id=17", "extra", std::nullopt},
      {"/profile?nick=Ana%20Mar%C3%ADa", "nick", QString::fromUtf8("Ana María")},
      {"/profile?nick=a+b", "nick", "a b"},
      {"/profile?nick=a%2Bb", "nick", "a+b"},
      {"/profile?nick=a%26id%3D3&id=4", "nick", "a&id=3"},
      {"/profile?nick=a%26id%3D3&id=4", "id", "4"},
      {"/profile?nick=first&nick=last", "nick", "last"},
      {"/profile?nick", "nick", ""},
      {"/profile?nick=", "nick", ""},
      {"/profile?=x&nick=y", "nick", "y"},
  };
  const RouteUriParser parser;
  for (const ParseCase& c : cases) {
    EXPECT_EQ(parser.parse(c.uri, c.key), c.expected) << c.uri << " " << c.key;
  }
}

TEST(RouteUriParser, NamedParameters) {
  const RouteUriParser parser;
  const QString uri = "/x?id=1&nick=n&extra=e&other=o";
  EXPECT_EQ(parser.parseId(uri), "1");
  EXPECT_EQ(parser.parseNick(uri), "n");
  EXPECT_EQ(parser.parseExtra(uri), "e");
  EXPECT_EQ(parser.parseNick("/x"), std::nullopt);
}
