#include "quitter/usecase/moderation/user_circle_avatar.h"

#include <gtest/gtest.h>

#include <QUrlQuery>

TEST(UserCircleAvatar, TheFileNameStaysInsideItsQueryValue) {
  const QUrl url =
      UserCircleAvatar::pictureUrl("https://api.test/velmora-server", QStringLiteral("a&size=1#x/../y+z%20.jpg"));
  EXPECT_EQ(url.path(), "/velmora-server/users/picture");
  EXPECT_FALSE(url.hasFragment());
  const QUrlQuery query(url);
  EXPECT_EQ(query.queryItemValue("file", QUrl::FullyDecoded), "a&size=1#x/../y+z%20.jpg");
  EXPECT_EQ(query.allQueryItemValues("size"), QStringList{"256"});
}

TEST(UserCircleAvatar, WithoutAFileNameItIsTheEmptyAvatar) {
  for (const std::optional<QString>& none : {std::optional<QString>(), std::optional<QString>("")}) {
    EXPECT_EQ(UserCircleAvatar::pictureUrl("https://api.test/velmora-server", none).toString(),
              "https://static.velmora.example/avatar/emptyavatar.png");
  }
}
