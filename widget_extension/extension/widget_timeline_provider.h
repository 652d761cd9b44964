#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "widget_extension/core/quitter.h"
#include "widget_extension/widget_kit/timeline_provider.h"

class TimeProvider;

// The one timeline provider of the five widgets: entries every half hour for three hours from
// now, each with the quit data read once per request; a new timeline is asked for at its end.
class WidgetTimelineProvider : public TimelineProvider {
 public:
  using Loader = std::function<std::optional<QuitFigures::Quitter>()>;

  // The home's app group and the real clock.
  WidgetTimelineProvider();
  WidgetTimelineProvider(Loader loader, std::shared_ptr<const TimeProvider> clock);

  // The only data the gallery and placeholders show: 5 a day since 10 October 2020, 5 a pack
  // at 5.0, no currency.
  static QuitFigures::Quitter sampleQuitter();
  // The entries of a request at `now`: 0, 30, ..., 180 minutes on; one entry for now when no
  // date can be made.
  static Timeline timelineAt(const QDateTime& now,
                             const std::optional<QuitFigures::Quitter>& quitter);

  std::shared_ptr<const TimelineEntry> placeholder() const override;
  void getSnapshot(
      std::function<void(std::shared_ptr<const TimelineEntry>)> completion) const override;
  // Read and built on a thread of the global pool, delivered on the main thread.
  void getTimeline(std::function<void(Timeline)> completion) const override;

 private:
  Loader m_loader;
  std::shared_ptr<const TimeProvider> m_clock;
};
