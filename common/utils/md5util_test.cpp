#include "common/utils/md5util.h"

#include <gtest/gtest.h>

#include <QList>

namespace {

// Reference digests of the joined texts (RFC 1321 test suite, and UTF-8 bytes for "Zoë").
TEST(Md5Util, DigestsTheTextFollowedByTheSalt) {
  struct Case {
    QString text;
    QString salt;
    QString expected;
  };
  const QList<Case> cases{
      {"", "", "d41d8cd98f00b204e9800998ecf8427e"},
      {"", "abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"a", "bc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message ", "digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"Zoë", "pepper", "6433f39cb1590b7a2995dc2de0f67d54"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Md5Util(c.salt).digest(c.text), c.expected)
        << c.text.toStdString() << " + " << c.salt.toStdString();
  }
}

}  // namespace
