/*
 * Builds a two-by-two grid of cells, each an icon above a one-line value and a one-line label. The
 * constructor settles on one view model first, the given one or the builder's placeholder, and
 * mediumCell takes its texts from it. The optional is passed along as well, because the icon
 * lookup treats a missing model differently from a filled one.
 */
#include "widget_extension/extension/system_medium.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "widget_extension/core/quitter_view_model_builder.h"
#include "widget_extension/extension/velmora_stat.h"
#include "widget_extension/extension/widget_icon.h"
#include "widget_extension/extension/widget_images.h"
#include "widget_extension/extension/widget_style.h"
#include "widget_extension/extension/widget_text.h"

namespace {

QWidget* mediumCell(VelmoraStat stat, const std::optional<QuitFigures::QuitterViewModel>& quitter,
                    const QuitFigures::QuitterViewModel& model, const WidgetViewContext& context) {
  using WidgetStyle::TextStyle;
  // Points into the constructor's local model and is read only before this function returns, so
  // the finished cell keeps no tie to it.
  const auto& figure = VelmoraStats::figure(stat, model);
  const QColor color = WidgetStyle::textColor(context.environment, context.build);
  auto* cell = new QWidget;
  // Naming the cell by its stat, as in "moneySaved", lets it be found among the children.
  cell->setObjectName(VelmoraStats::rawValue(stat));
  auto* stack = new QVBoxLayout(cell);
  stack->setContentsMargins(0, 0, 0, 0);
  stack->setSpacing(2);
  const QImage image =
      WidgetImages::iconImage(quitter, stat, 22, context.environment.displayScale, context.locale);
  stack->addWidget(new WidgetIcon(image, 22, context), 0, Qt::AlignHCenter);
  auto* value = new WidgetText(figure.value, WidgetStyle::font(TextStyle::headline), color);
  // At the floor of 0.5 the 17-pixel headline is drawn at 8 pixels, 8.5 cut to a whole number; a
  // longer value is elided.
  value->setSingleLine(0.5);
  stack->addWidget(value);
  auto* label = new WidgetText(figure.label, WidgetStyle::font(TextStyle::caption), color);
  label->setSingleLine(0.7);
  stack->addWidget(label);
  return cell;
}

}  // namespace

SystemMedium::SystemMedium(std::optional<QuitFigures::QuitterViewModel> quitter,
                           const WidgetViewContext& context, QWidget* parent)
    : QWidget(parent) {
  const auto model =
      quitter.value_or(QuitFigures::QuitterViewModelBuilder(context.locale).placeholderViewModel());
  auto* columns = new QHBoxLayout(this);
  columns->setContentsMargins(0, 0, 0, 0);
  columns->setSpacing(48);
  // The outer index is the column and the inner one the place from top to bottom, so days and
  // money share the left column.
  const VelmoraStat order[2][2] = {{VelmoraStat::daysWithoutSmoking, VelmoraStat::moneySaved},
                                   {VelmoraStat::cigsAvoided, VelmoraStat::timeWonBack}};
  for (const auto& stats : order) {
    auto* column = new QVBoxLayout;
    column->setSpacing(10);
    // Equal stretches above and below keep the pair of cells centred in height.
    column->addStretch();
    for (VelmoraStat stat : stats) column->addWidget(mediumCell(stat, quitter, model, context));
    column->addStretch();
    // The same stretch factor for both columns shares the width evenly, however long the texts
    // are.
    columns->addLayout(column, 1);
  }
}

#include "moc_system_medium.cpp"
