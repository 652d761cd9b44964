#pragma once

#include <QDateTime>

// One moment of a widget's timeline; the extension's own entries carry what its views need.
class TimelineEntry {
 public:
  virtual ~TimelineEntry() = default;
  virtual QDateTime date() const = 0;
};
