/*
 * Checks the grid's arithmetic with plain numbers; no widget or application is needed.
 */
#include "quitter/usecase/achievements/achievements_list_layout.h"

#include <gtest/gtest.h>

namespace {

struct ScrollOffsetCase {
  const char* what;
  std::optional<double> tileHeight;
  int unlocked;
  int total;
  int columns;
  bool dark;
  double offset;
};

TEST(AchievementsListLayoutTest, OpensAtTheRowOfTheSecondToLastUnlocked) {
  // The last case has more unlocked than there are tiles: 60 - 2 = 58 is capped at index 39, which
  // is row 19 of two columns, so 19 * (100 + 12). With nothing unlocked, -2 is raised to 0, and
  // the first row gives 0 even in the dark theme, without its 4 points.
  const ScrollOffsetCase cases[] = {
      {"two columns, five unlocked", 200, 5, 40, 2, false, 212},
      {"the same in dark mode", 200, 5, 40, 2, true, 216},
      {"never measured", std::nullopt, 5, 40, 2, false, 0},
      {"second-to-last in the first row", 200, 3, 40, 2, false, 0},
      {"nothing unlocked", 200, 0, 40, 2, true, 0},
      {"three columns, eleven unlocked: index 9, row 3", 150, 11, 40, 3, false, 486},
      {"all unlocked: the last row at most", 100, 60, 40, 2, false, 19 * 112},
  };
  for (const auto& c : cases) {
    // The label goes into the failure message, since the cases share this one assertion.
    EXPECT_DOUBLE_EQ(AchievementsListLayout::initialScrollOffset(c.tileHeight, c.unlocked, c.total,
                                                                 c.columns, c.dark),
                     c.offset)
        << c.what;
  }
}

TEST(AchievementsListLayoutTest, ColumnsAndTheStoredTileHeight) {
  EXPECT_EQ(AchievementsListLayout::columns(false), 2);
  EXPECT_EQ(AchievementsListLayout::columns(true), 3);
  // A tile laid out 212 high in 12 points of padding stores 212 - 12 + 8 - 8.
  EXPECT_DOUBLE_EQ(AchievementsListLayout::measuredTileHeight(212, 12), 200);
}

}  // namespace
