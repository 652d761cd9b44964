#pragma once

#include <QWidget>
#include <optional>

#include "widget_extension/core/quitter_view_model.h"
#include "widget_extension/extension/widget_view_context.h"

// The home screen's medium widget: all four figures in two columns, days above money and
// cigarettes above time won back.
class SystemMedium : public QWidget {
  Q_OBJECT
 public:
  SystemMedium(std::optional<QuitFigures::QuitterViewModel> quitter,
               const WidgetViewContext& context, QWidget* parent = nullptr);
};
