#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <chrono>
#include <memory>

#include "platform/scheduler.h"
#include "widget_extension/host/widget_placement.h"
#include "widget_extension/widget_kit/widget_configuration.h"
#include "widget_extension/widget_kit/widget_extension_plugin.h"

class TimeProvider;

// Our stand-in of the system's widget host: keeps the timeline of each placed widget, renders
// its current entry to "<kind>-<family>.png" with its texts in "<kind>-<family>.json", renders
// again when the next entry's date comes, asks for a new timeline once the last one has passed
// (at most every few minutes) and whenever a reload of all timelines is asked for. Placements
// whose timelines are due together and come from one provider share one request: each request
// reads the quit data, which a locked store can hold up for long.
class WidgetHost : public QObject {
  Q_OBJECT
 public:
  // The least time between two reloads a timeline's end asks for.
  static constexpr std::chrono::minutes kLeastTimeBetweenEndReloads{5};

  struct Setup {
    QList<WidgetConfiguration> bundle;
    WidgetPlatform platform = WidgetPlatform::phone;
    // Each must be a kind of the bundle in a family it supports.
    QList<WidgetPlacement> placements;
    // The family of each placement is filled in per widget.
    WidgetEnvironment environment;
    QString outputFolder;
    std::shared_ptr<TimeProvider> clock;
    std::shared_ptr<Scheduler> scheduler;
  };

  explicit WidgetHost(Setup setup, QObject* parent = nullptr);
  ~WidgetHost() override;

  // The placements that cannot be made (a kind the bundle lacks, a family it does not offer).
  static QStringList refusedPlacements(const QList<WidgetConfiguration>& bundle,
                                       const QList<WidgetPlacement>& placements);
  // Every kind of the bundle in every family it offers.
  static QList<WidgetPlacement> everyPlacement(const QList<WidgetConfiguration>& bundle);
  // "Velmora__Main-systemMedium": the file name of a placement's pictures, without extension.
  static QString fileStem(const WidgetPlacement& placement);

  // Asks every placed widget for its timeline.
  void start();
  void reloadAllTimelines();

 signals:
  // A placement's current entry was written to `pngPath` (and its texts beside it).
  void rendered(const WidgetPlacement& placement, const QString& pngPath);
  // A placement's picture could not be written.
  void renderFailed(const WidgetPlacement& placement, const QString& reason);

 private:
  struct Placed {
    WidgetPlacement placement;
    WidgetConfiguration configuration;
    Timeline timeline;
    // A later request's timeline replaces an earlier one's, whichever arrives last.
    quint64 requested = 0;
    quint64 shown = 0;
    Scheduler::Id nextRender = 0;
    QDateTime lastRequest;
    // When the next render is a new request: the timeline has ended.
    QDateTime reloadDue;
  };

  void requestTimelines(const QList<int>& indices);
  // Asks again for `index`'s ended timeline and those of the placements sharing its provider
  // that are due as soon.
  void reloadEnded(int index);
  void takeTimeline(int index, quint64 request, Timeline timeline);
  // Renders the current entry and plans what comes next.
  void advance(int index);
  void write(const Placed& placed, const TimelineEntry& entry);

  Setup m_setup;
  QList<Placed> m_placed;
  // Lets completions that arrive after the host is gone do nothing.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
