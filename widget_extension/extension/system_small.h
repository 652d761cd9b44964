#pragma once

#include <QWidget>
#include <optional>

#include "widget_extension/core/quitter_view_model.h"
#include "widget_extension/extension/velmora_stat.h"
#include "widget_extension/extension/widget_view_context.h"

// The home screen's small widget: one figure, its icon, value and label, stacked and centred.
class SystemSmall : public QWidget {
  Q_OBJECT
 public:
  SystemSmall(VelmoraStat displayStat, std::optional<QuitFigures::QuitterViewModel> quitter,
              const WidgetViewContext& context, QWidget* parent = nullptr);
};
