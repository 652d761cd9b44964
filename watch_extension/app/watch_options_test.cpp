#include "watch_extension/app/watch_options.h"

#include <gtest/gtest.h>

namespace {

TEST(WatchOptionsTest, ScreenshotAndComplicationsTakeTheirValues) {
  QString error;
  const auto options = WatchOptions::parse(
      {"velmora-watch", "--screenshot", "table.png", "--complications", "out"}, &error);
  ASSERT_TRUE(options) << error.toStdString();
  EXPECT_EQ(options->screenshot, "table.png");
  EXPECT_EQ(options->complications, "out");
  EXPECT_TRUE(options->rendersOffscreen());
  const auto plain = WatchOptions::parse({"velmora-watch"}, &error);
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->rendersOffscreen());
}

TEST(WatchOptionsTest, UnknownArgumentsAndMissingValuesAreRefused) {
  struct Case {
    QStringList arguments;
    const char* said;
  };
  const QList<Case> cases = {
      {{"velmora-watch", "--screenshot"}, "--screenshot needs a value"},
      {{"velmora-watch", "--complications", ""}, "--complications needs a value"},
      {{"velmora-watch", "--once"}, "unknown argument --once"},
      {{"velmora-watch", "table.png"}, "unknown argument table.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    QString error;
    EXPECT_FALSE(WatchOptions::parse(c.arguments, &error));
    EXPECT_TRUE(error.startsWith(c.said)) << error.toStdString();
  }
}

}  // namespace
