/*
 * Checks both directions of the avatar addresses: from a file name to an address, and from an
 * address back to the name. The generators get a fixed base address, so the results do not depend
 * on the environment. The later tests feed generated addresses back in, which shows that the two
 * directions agree.
 */
#include "quitter/usecase/profile/api/avatar_url_generator.h"

#include <gtest/gtest.h>

#include <QUrlQuery>

#include "testing/qt_printers.h"

namespace {

const QString kAvatarBase = "https://api.velmora.test/velmora-server";

// Splits the query while it is still encoded and decodes only the item found. Decoding first would
// let an ampersand inside a name end the item early.
QString fileOf(const QUrl& url) {
  return QUrlQuery(url.query(QUrl::FullyEncoded)).queryItemValue("file", QUrl::FullyDecoded);
}

TEST(AvatarUrlGenerator, TheThreeFormsOfAFile) {
  const AvatarUrlGenerator urls(kAvatarBase);
  EXPECT_EQ(urls.fullSizeUrl("abc.jpg")->toString(), kAvatarBase + "/users/picture?file=abc.jpg");
  EXPECT_EQ(urls.smallSizeUrl("abc.jpg")->toString(),
            kAvatarBase + "/users/picture?file=abc.jpg&size=256&shape=scale");
  EXPECT_EQ(urls.circleCuttedUrl("abc.jpg")->toString(),
            kAvatarBase + "/users/picture?file=abc.jpg&size=256&shape=circle");
}

TEST(AvatarUrlGenerator, NoFileGivesNoAddress) {
  const AvatarUrlGenerator urls(kAvatarBase);
  EXPECT_FALSE(urls.fullSizeUrl(std::nullopt));
  EXPECT_FALSE(urls.smallSizeUrl(std::nullopt));
  EXPECT_FALSE(urls.circleCuttedUrl(std::nullopt));
}

TEST(AvatarUrlGenerator, CleanReducesTheBackEndsOwnAddressesToTheFileName) {
  const AvatarUrlGenerator urls(kAvatarBase);
  const struct {
    QString given;
    QString cleaned;
  } cases[] = {
      {"abc.jpg", "abc.jpg"},
      {kAvatarBase + "/users/picture?file=abc.jpg", "abc.jpg"},
      // The text after the last "=" would be "scale" here.
      {kAvatarBase + "/users/picture?file=abc.jpg&size=256&shape=scale", "abc.jpg"},
      {kAvatarBase + "/users/picture?file=abc.jpg&size=256&shape=circle", "abc.jpg"},
      {kAvatarBase + "/users/picture?file=a%26b%3Dc.jpg&size=256&shape=scale", "a&b=c.jpg"},
      // Another host's address is a name like any other.
      {"https://elsewhere.test/users/picture?file=x.jpg", "https://elsewhere.test/users/picture?file=x.jpg"},
  };
  for (const auto& c : cases) EXPECT_EQ(urls.clean(c.given), c.cleaned) << c.given.toStdString();
}

// Cleaning comes before building, so an address given as the file is not nested inside a new one,
// and a small-size address can be turned into the full-size one.
TEST(AvatarUrlGenerator, ASmallSizeAddressGivenBackMakesTheSameAddresses) {
  const AvatarUrlGenerator urls(kAvatarBase);
  const QUrl small = *urls.smallSizeUrl("abc.jpg");
  EXPECT_EQ(urls.smallSizeUrl(small.toString()), small);
  EXPECT_EQ(urls.fullSizeUrl(small.toString())->toString(), kAvatarBase + "/users/picture?file=abc.jpg");
}

TEST(AvatarUrlGenerator, ANameWithQueryCharactersStaysInsideFile) {
  const AvatarUrlGenerator urls(kAvatarBase);
  // Each name breaks a different naive encoding: an ampersand would start a new item, a hash would
  // start the fragment, a plus could be read as a space, and a literal %20 must not be decoded
  // twice.
  for (const QString name : {"a&size=1.jpg", "b#c.jpg", "d+e f.jpg", "g%20h.jpg"}) {
    const QUrl small = *urls.smallSizeUrl(name);
    EXPECT_EQ(fileOf(small), name);
    EXPECT_EQ(QUrlQuery(small.query(QUrl::FullyEncoded)).queryItemValue("size"), "256");
    EXPECT_TRUE(small.fragment().isEmpty());
    EXPECT_EQ(urls.clean(small.toString()), name);
  }
}

}  // namespace
