#pragma once

// Where a FancyList's user is.
enum class FancyListScrollPosition { top, bottom, inBetween };

// What a FancyList reports on every change of its position.
struct ScrollInfo {
  FancyListScrollPosition position = FancyListScrollPosition::bottom;
  // From the current offset to the top end, whole pixels.
  int distanceToTop = 0;
  // From the bottom end (0 at the bottom).
  double offset = 0;
  // An animated scroll to the bottom runs.
  bool animatingToBottom = false;

  bool operator==(const ScrollInfo&) const = default;
};
