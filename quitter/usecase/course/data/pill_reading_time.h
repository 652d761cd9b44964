#pragma once

#include <QList>

#include "quitter/usecase/course/data/content_block.h"

// How long a pill takes to read at 200 words a minute, and how long a reader stays on it before
// it counts as read (half the reading time).
class PillReadingTime {
 public:
  // The words of every block and of every list item's blocks.
  static int words(const QList<ContentBlock>& blocks);
  // Whole minutes, rounded up, from 1 to 9999.
  static int minutes(int words);
  static int dwellSeconds(int minutes) { return minutes * 30; }
};
