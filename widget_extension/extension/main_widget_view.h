#pragma once

#include <QWidget>

#include "widget_extension/extension/simple_entry.h"
#include "widget_extension/extension/widget_view_context.h"

// The main widget's entry view: all four figures on the home screen's medium size, the logo and
// name on the lock screen and watch face (never figures there).
class MainWidgetView : public QWidget {
  Q_OBJECT
 public:
  MainWidgetView(const SimpleEntry& entry, const WidgetViewContext& context,
                 QWidget* parent = nullptr);
};
