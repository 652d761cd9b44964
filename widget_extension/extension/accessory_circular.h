#pragma once

#include <QWidget>
#include <optional>

#include "widget_extension/core/quitter_view_model.h"
#include "widget_extension/extension/velmora_stat.h"
#include "widget_extension/extension/widget_view_context.h"

// The lock screen's and watch face's round place: the logo, or one figure's icon and value over
// the platform's accessory background.
class AccessoryCircular : public QWidget {
  Q_OBJECT
 public:
  AccessoryCircular(std::optional<VelmoraStat> displayStat,
                    std::optional<QuitFigures::QuitterViewModel> quitter,
                    const WidgetViewContext& context, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
