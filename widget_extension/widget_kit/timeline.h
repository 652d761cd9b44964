#pragma once

#include <memory>
#include <vector>

#include "widget_extension/widget_kit/timeline_entry.h"

// The entries an extension hands its host, in date order, and when the host asks again.
struct Timeline {
  enum class ReloadPolicy {
    // A new timeline once the last entry's date has passed.
    atEnd,
    // Only when someone asks for a reload.
    never,
  };

  std::vector<std::shared_ptr<const TimelineEntry>> entries;
  ReloadPolicy policy = ReloadPolicy::atEnd;
};
