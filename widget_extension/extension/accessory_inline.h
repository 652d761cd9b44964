#pragma once

#include <QWidget>
#include <optional>

#include "widget_extension/core/quitter_view_model.h"
#include "widget_extension/extension/velmora_stat.h"
#include "widget_extension/extension/widget_view_context.h"

// The one line above the lock screen's clock or on the watch face: the name and logo, or one
// figure's value and label.
class AccessoryInline : public QWidget {
  Q_OBJECT
 public:
  AccessoryInline(std::optional<VelmoraStat> displayStat,
                  std::optional<QuitFigures::QuitterViewModel> quitter,
                  const WidgetViewContext& context, QWidget* parent = nullptr);
};
