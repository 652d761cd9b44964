#pragma once

#include <QWidget>

#include "widget_extension/extension/simple_entry.h"
#include "widget_extension/extension/velmora_stat.h"
#include "widget_extension/extension/widget_view_context.h"

// A single-stat widget's entry view: its figure in the layout of the family it is placed in,
// the small home-screen layout for any family it does not know.
class SystemSmallWidgetView : public QWidget {
  Q_OBJECT
 public:
  SystemSmallWidgetView(const SimpleEntry& entry, VelmoraStat displayStat,
                        const WidgetViewContext& context, QWidget* parent = nullptr);
};
