/*
 * Pure arithmetic for the achievements grid, free of widgets, so the opening position is known
 * before a tile is laid out.
 */
#include "quitter/usecase/achievements/achievements_list_layout.h"

#include <algorithm>

int AchievementsListLayout::columns(bool tabletOrLandscape) { return tabletOrLandscape ? 3 : 2; }

double AchievementsListLayout::initialScrollOffset(std::optional<double> tileHeight,
                                                   int unlockedCount, int achievementCount,
                                                   int columns, bool dark) {
  if (!tileHeight || achievementCount <= 0 || columns <= 0) return 0;
  // Five unlocked of 40 in two columns give index 3, row 1; with tiles 200 high that is 1 * (200 +
  // 12) = 212, or 216 in the dark theme.
  const int index = std::clamp(unlockedCount - 2, 0, achievementCount - 1);
  const int rows = index / columns;
  if (rows == 0) return 0;
  // The dark theme's list starts 4 points lower (the padding under its app bar).
  return (dark ? 4.0 : 0.0) + rows * (*tileHeight + kRowSpacing);
}

double AchievementsListLayout::measuredTileHeight(double laidOutHeight, double verticalPadding) {
  return laidOutHeight - verticalPadding + 8 - 2 * kTileInnerPadding;
}
