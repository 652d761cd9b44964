#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>

#include "widget_extension/widget_kit/timeline_provider.h"
#include "widget_extension/widget_kit/widget_environment.h"
#include "widget_extension/widget_kit/widget_family.h"

class QWidget;

// One widget an extension offers: its kind (what the system stores for a placed widget), what
// the gallery shows of it, where it can be placed, its timelines and the view of an entry.
struct WidgetConfiguration {
  QString kind;
  QString displayName;
  QString description;
  QList<WidgetFamily> supportedFamilies;
  // The view fills its place to the edges instead of keeping the system's margins.
  bool contentMarginsDisabled = false;
  std::shared_ptr<const TimelineProvider> provider;
  std::function<std::unique_ptr<QWidget>(const TimelineEntry&, const WidgetEnvironment&)> content;
};
