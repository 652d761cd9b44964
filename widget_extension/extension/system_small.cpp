/*
 * Stacks one stat's icon, value and label between two stretches, which centre them in height. The
 * texts come from the given view model or, without one, from the builder's placeholder.
 */
#include "widget_extension/extension/system_small.h"

#include <QVBoxLayout>

#include "widget_extension/core/quitter_view_model_builder.h"
#include "widget_extension/extension/widget_icon.h"
#include "widget_extension/extension/widget_images.h"
#include "widget_extension/extension/widget_style.h"
#include "widget_extension/extension/widget_text.h"

SystemSmall::SystemSmall(VelmoraStat displayStat,
                         std::optional<QuitFigures::QuitterViewModel> quitter,
                         const WidgetViewContext& context, QWidget* parent)
    : QWidget(parent) {
  using WidgetStyle::TextStyle;
  const auto model =
      quitter.value_or(QuitFigures::QuitterViewModelBuilder(context.locale).placeholderViewModel());
  const auto& figure = VelmoraStats::figure(displayStat, model);
  const QColor color = WidgetStyle::textColor(context.environment, context.build);
  const double scale = context.environment.displayScale;

  auto* column = new QVBoxLayout(this);
  // Clear of the platter's rounded corners.
  column->setContentsMargins(8, 0, 8, 0);
  column->setSpacing(8);
  column->addStretch();
  // The icon gets the optional and not the filled-in model: with no data, the money coin then
  // takes the locale's symbol instead of the placeholder's.
  column->addWidget(
      new WidgetIcon(WidgetImages::iconImage(quitter, displayStat, 46, scale, context.locale), 46,
                     context),
      0, Qt::AlignHCenter);
  auto* value =
      new WidgetText(figure.value, WidgetStyle::font(TextStyle::title, QFont::Medium), color);
  value->setObjectName("value");
  // The 28-pixel title may shrink to 14 pixels before it is cut.
  value->setSingleLine(0.5);
  column->addWidget(value);
  // Left in wrapping mode, unlike the value, so a long label runs over several lines at its full
  // 22 pixels.
  auto* label = new WidgetText(figure.label, WidgetStyle::font(TextStyle::title2), color);
  label->setObjectName("label");
  column->addWidget(label);
  column->addStretch();
}

#include "moc_system_small.cpp"
