#pragma once

#include <QWidget>
#include <optional>

#include "widget_extension/core/quitter_view_model.h"
#include "widget_extension/extension/velmora_stat.h"
#include "widget_extension/extension/widget_view_context.h"

// The watch face's corner: the logo, or one figure's icon with its value and corner label as the
// curved label along the edge (the phone, which never offers the corner, draws no label).
class AccessoryCorner : public QWidget {
  Q_OBJECT
 public:
  AccessoryCorner(std::optional<VelmoraStat> displayStat,
                  std::optional<QuitFigures::QuitterViewModel> quitter,
                  const WidgetViewContext& context, QWidget* parent = nullptr);
};
