/*
 * Runs formatTime over a table with zero, whole minutes, hours and days, and mixed lengths; a
 * failing case prints its seconds.
 */
#include "quitter/usecase/moderation/user/format_time.h"

#include <gtest/gtest.h>

TEST(FormatTime, ShowsTheUnitsFromTheFirstThatIsNotZero) {
  const struct {
    qint64 seconds;
    const char* shown;
  } cases[] = {{0, "0s"},           {59, "59s"},         {60, "1m 0s"},
               {3725, "1h 2m 5s"},  {3600, "1h 0m 0s"},  {86400, "1d 0h 0m 0s"},
               {90061, "1d 1h 1m 1s"}, {172800 + 59, "2d 0h 0m 59s"}};
  for (const auto& c : cases) EXPECT_EQ(formatTime(c.seconds), c.shown) << c.seconds;
}
