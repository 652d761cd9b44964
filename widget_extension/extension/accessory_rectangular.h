#pragma once

#include <QWidget>
#include <optional>

#include "widget_extension/core/quitter_view_model.h"
#include "widget_extension/extension/velmora_stat.h"
#include "widget_extension/extension/widget_view_context.h"

// The lock screen's and watch face's wide place: the logo and name, or one figure's icon, value
// and label.
class AccessoryRectangular : public QWidget {
  Q_OBJECT
 public:
  AccessoryRectangular(std::optional<VelmoraStat> displayStat,
                       std::optional<QuitFigures::QuitterViewModel> quitter,
                       const WidgetViewContext& context, QWidget* parent = nullptr);
};
