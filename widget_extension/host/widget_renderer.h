#pragma once

#include <QImage>
#include <QStringList>
#include <optional>

#include "widget_extension/widget_kit/widget_configuration.h"
#include "widget_extension/widget_kit/widget_extension_plugin.h"

// A widget's view of one entry as the system shows it: on its platter on the home screen, over
// the wallpaper on the lock screen and the watch face.
class WidgetRenderer {
 public:
  // A render larger than this many pixels a side is refused.
  static constexpr int kMaxPixelsASide = 4096;

  struct Rendering {
    QImage image;
    // The view's texts in the order they are laid out.
    QStringList texts;
  };

  // None when the image would be too large or cannot be made.
  static std::optional<Rendering> render(const WidgetConfiguration& configuration,
                                         const TimelineEntry& entry,
                                         const WidgetEnvironment& environment,
                                         WidgetPlatform platform);
  // The system's margins round a view that keeps them: from 17 on the phone, 10 on the watch.
  static double contentMargin(const WidgetConfiguration& configuration,
                              const WidgetEnvironment& environment, WidgetPlatform platform);
};
