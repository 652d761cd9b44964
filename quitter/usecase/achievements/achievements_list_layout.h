#pragma once

#include <optional>

// The grid of achievement tiles: its columns, where it opens and the tile height it keeps.
class AchievementsListLayout {
 public:
  static constexpr double kRowSpacing = 12.0;
  static constexpr double kTilePadding = 6.0;
  static constexpr double kTileInnerPadding = 4.0;

  // 3 on a tablet or in landscape, else 2.
  static int columns(bool tabletOrLandscape);
  // The offset that puts the row of the second-to-last unlocked achievement at the top; 0
  // without a measured tile height.
  static double initialScrollOffset(std::optional<double> tileHeight, int unlockedCount,
                                    int achievementCount, int columns, bool dark);
  // What a laid-out tile leaves to store as the tile height.
  static double measuredTileHeight(double laidOutHeight, double verticalPadding);
};
