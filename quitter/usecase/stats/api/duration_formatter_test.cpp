#include "quitter/usecase/stats/api/duration_formatter.h"

#include <gtest/gtest.h>

#include "common/generated/app_localizations.h"
#include "testing/qt_printers.h"

namespace {

using namespace std::chrono_literals;
using std::chrono::days;
using std::chrono::microseconds;

struct DurationCase {
  microseconds duration;
  QString small;
  QString compact;
};

TEST(DurationFormatterTest, SmallAndCompactTakeTheLargestUnits) {
  const auto english = lookupAppLocalizations(Locale{"en", {}, {}});
  const DurationFormatter formatter;
  const DurationCase cases[] = {
      {0s, "00s", "0s"},
      {5s, "05s", "5s"},
      {90s, "1m", "1m 30s"},
      {1h + 5s, "1h", "1h 5s"},
      {days(3) + 4h, "3d", "3d 4h"},
      // 366 days: 1 year (365.25 days), 0 whole days left, then 18 hours.
      {days(366), "1y", "1y 18h"},
      {days(800) + 2h, "2y", "2y 69d"},
  };
  for (const DurationCase& c : cases) {
    EXPECT_EQ(formatter.formatSmall(c.duration, *english), c.small) << c.duration.count();
    EXPECT_EQ(formatter.formatCompact(c.duration, *english), c.compact) << c.duration.count();
  }
}

TEST(DurationFormatterTest, ADurationIsNotSaidAsTimeAgo) {
  // Japanese says a message's age with "ago" (日前); a span of time won back is bare.
  const auto japanese = lookupAppLocalizations(Locale{"ja", {}, {}});
  const DurationFormatter formatter;
  EXPECT_EQ(formatter.formatSmall(days(1), *japanese), "1日");
  EXPECT_EQ(formatter.formatSmall(20h, *japanese), "20時間");
  EXPECT_EQ(formatter.formatCompact(days(3) + 4h, *japanese), "3日 4時間");
  EXPECT_EQ(formatter.formatCompact(days(800) + 2h, *japanese), "2年 69日");
  EXPECT_EQ(formatter.formatCompact(90s, *japanese), "1分 30秒");
  EXPECT_EQ(japanese->time_ago_days_simple(1), "1日前");
}

TEST(DurationFormatterTest, LongWordsTakeTheTwoLargestUnits) {
  const auto english = lookupAppLocalizations(Locale{"en", {}, {}});
  const DurationFormatter formatter;
  const std::pair<microseconds, QString> cases[] = {
      {1h, "1 hour"},
      {2h + 30min, "2 hours and 30 minutes"},
      // 61 days: 2 months (2.004), 0 days (61 - 60.875), 3 hours (1,464 - 1,461).
      {days(61), "2 months and 3 hours"},
      {days(365 * 2 + 1), "2 years and 12 hours"},
      {days(10) + 1s, "10 days and 1 second"},
  };
  for (const auto& [duration, expected] : cases) {
    EXPECT_EQ(formatter.format(duration, *english), expected) << duration.count();
  }
}

}  // namespace
