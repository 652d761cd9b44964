/*
 * Checks two pure helpers against tables of cases: the age label of a message, computed from two
 * explicit instants so that no clock is involved, and the reading direction of a room code.
 */
#include <gtest/gtest.h>

#include "common/generated/app_localizations.h"
#include "common/l10n/locale.h"
#include "quitter/usecase/community/ui/locale_to_direction_mapper.h"
#include "quitter/usecase/community/ui/time_ago_calculator.h"

namespace {

TEST(TimeAgoCalculator, TruncatesToTheLargestWholeUnitAndSaysNothingUnderAMinute) {
  const auto texts = lookupAppLocalizations(Locale{"en", {}, {}});
  const QDateTime now(QDate(2026, 5, 1), QTime(12, 0), Qt::UTC);
  const struct {
    qint64 secondsAgo;
    const char* text;
  } cases[] = {{0, ""},         {59, ""},           {60, "1m"},     {59 * 60 + 59, "59m"},
               {61 * 60, "1h"}, {23 * 3600 + 3599, "23h"}, {25 * 3600, "1d"}, {9 * 86400 + 5, "9d"}};
  // The cases sit around the unit boundaries: 23 * 3600 + 3599 s, one second short of a day, stays
  // "23h".
  for (const auto& each : cases) {
    EXPECT_EQ(TimeAgoCalculator::calculate(*texts, now.addSecs(-each.secondsAgo), now), each.text)
        << each.secondsAgo;
  }
}

TEST(LocaleToDirectionMapper, TheRoomsOfRightToLeftScriptsReadRightToLeft) {
  for (const char* code : {"ar", "he", "fa", "ur"}) {
    EXPECT_EQ(LocaleToDirectionMapper::map(code), Qt::RightToLeft) << code;
  }
  // "arx" merely begins with "ar", so it rules out a prefix match.
  for (const char* code : {"en", "e3", "es", "te", "", "arx"}) {
    EXPECT_EQ(LocaleToDirectionMapper::map(code), Qt::LeftToRight) << code;
  }
}

}  // namespace
