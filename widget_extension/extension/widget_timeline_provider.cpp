/*
 * Produces the timeline entries of the widgets from a quit data loader and a clock. Placeholder
 * and snapshot use fixed sample data and answer at once; a timeline request runs the loader on a
 * pool thread and posts the result back to the application's thread.
 */
#include "widget_extension/extension/widget_timeline_provider.h"

#include <QCoreApplication>
#include <QThreadPool>

#include "platform/time_provider.h"
#include "widget_extension/core/shared_quitter_loader.h"
#include "widget_extension/extension/simple_entry.h"

WidgetTimelineProvider::WidgetTimelineProvider()
    : WidgetTimelineProvider([] { return QuitFigures::loadSharedQuitter(); },
                             std::make_shared<TimeProvider>()) {}

WidgetTimelineProvider::WidgetTimelineProvider(Loader loader,
                                               std::shared_ptr<const TimeProvider> clock)
    : m_loader(std::move(loader)), m_clock(std::move(clock)) {}

QuitFigures::Quitter WidgetTimelineProvider::sampleQuitter() {
  return QuitFigures::Quitter{QStringLiteral("2020-10-10T12:24:42.000Z"), 5, 5, 5.0, std::nullopt};
}

Timeline WidgetTimelineProvider::timelineAt(const QDateTime& now,
                                            const std::optional<QuitFigures::Quitter>& quitter) {
  Timeline timeline;
  // The end is included, which makes seven entries: a request at 10:00 covers 10:00 to 13:00.
  for (int minutes = 0; minutes <= 180; minutes += 30) {
    const QDateTime date = now.addSecs(minutes * 60);
    if (!date.isValid()) continue;
    // The entries share the same quit data and differ only in date.
    timeline.entries.push_back(std::make_shared<SimpleEntry>(date, quitter));
  }
  // An invalid start makes all seven dates invalid, and this keeps the timeline from being empty.
  if (timeline.entries.empty()) {
    timeline.entries.push_back(std::make_shared<SimpleEntry>(now, quitter));
  }
  timeline.policy = Timeline::ReloadPolicy::atEnd;
  return timeline;
}

std::shared_ptr<const TimelineEntry> WidgetTimelineProvider::placeholder() const {
  return std::make_shared<SimpleEntry>(m_clock->now(), sampleQuitter());
}

void WidgetTimelineProvider::getSnapshot(
    std::function<void(std::shared_ptr<const TimelineEntry>)> completion) const {
  completion(placeholder());
}

void WidgetTimelineProvider::getTimeline(std::function<void(Timeline)> completion) const {
  // The job holds its own copies of the loader and clock instead of the provider, so the provider
  // may be destroyed before the job runs.
  QThreadPool::globalInstance()->start(
      [loader = m_loader, clock = m_clock, completion = std::move(completion)]() mutable {
        // The two calls may happen in either order, as C++ does not fix the order of arguments.
        Timeline timeline = timelineAt(clock->now(), loader());
        // Queued delivery needs a living application object and a running event loop in its
        // thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [completion = std::move(completion), timeline = std::move(timeline)] {
              completion(timeline);
            },
            Qt::QueuedConnection);
      });
}
