#pragma once

#include <functional>
#include <memory>

#include "widget_extension/widget_kit/timeline.h"

// The extension's side of a widget's timeline. Completions are called on the main thread.
class TimelineProvider {
 public:
  virtual ~TimelineProvider() = default;

  // An entry to show at once, while nothing else is known.
  virtual std::shared_ptr<const TimelineEntry> placeholder() const = 0;
  // An entry for the widget gallery's preview.
  virtual void getSnapshot(
      std::function<void(std::shared_ptr<const TimelineEntry>)> completion) const = 0;
  virtual void getTimeline(std::function<void(Timeline)> completion) const = 0;
};
