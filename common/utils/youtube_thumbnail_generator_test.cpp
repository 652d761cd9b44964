/*
 * Checks the preview's address for a plain id, then for ids holding dots, slashes and query or
 * fragment marks, which have to stay within one path segment.
 */
#include "common/utils/youtube_thumbnail_generator.h"

#include <gtest/gtest.h>

#include "testing/qt_printers.h"

namespace {

TEST(YoutubeThumbnailGeneratorTest, AddressOfTheLargestPreview) {
  const QUrl url = YoutubeThumbnailGenerator().generate("abc123-_X");
  EXPECT_EQ(url.toString(), "https://img.youtube.com/vi/abc123-_X/maxresdefault.jpg");
  EXPECT_TRUE(url.isValid());
}

TEST(YoutubeThumbnailGeneratorTest, AnIdFromOutsideStaysInItsPathSegment) {
  const std::pair<const char*, const char*> cases[] = {
      {"../../evil", "/vi/..%2F..%2Fevil/maxresdefault.jpg"},
      {"a?b=c#d", "/vi/a%3Fb%3Dc%23d/maxresdefault.jpg"},
      {"x/y", "/vi/x%2Fy/maxresdefault.jpg"},
  };
  for (const auto& [id, path] : cases) {
    const QUrl url = YoutubeThumbnailGenerator().generate(id);
    EXPECT_EQ(url.host(), "img.youtube.com") << id;
    // path() decodes by default, which would show "%2F" as "/" and hide the escaping being tested.
    EXPECT_EQ(url.path(QUrl::FullyEncoded), QString(path)) << id;
    EXPECT_TRUE(url.query().isEmpty()) << id;
    EXPECT_TRUE(url.fragment().isEmpty()) << id;
  }
}

}  // namespace
