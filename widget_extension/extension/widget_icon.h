#pragma once

#include <QLabel>

#include "widget_extension/extension/widget_view_context.h"

// An icon or logo framed at a size in points, passed through the accented rendering.
class WidgetIcon : public QLabel {
  Q_OBJECT
 public:
  WidgetIcon(const QImage& image, double frame, const WidgetViewContext& context,
             QWidget* parent = nullptr);
};
