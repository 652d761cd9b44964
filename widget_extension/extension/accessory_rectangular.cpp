/*
 * Builds the wide widget as a row. Without a chosen figure it centres the logo and the name and
 * returns early. With one it puts the icon first and a column with the value over its label beside
 * it. Both texts come from one model, either the quit data or the placeholder.
 */
#include "widget_extension/extension/accessory_rectangular.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "widget_extension/core/extension_strings.h"
#include "widget_extension/core/quitter_view_model_builder.h"
#include "widget_extension/extension/widget_icon.h"
#include "widget_extension/extension/widget_images.h"
#include "widget_extension/extension/widget_style.h"
#include "widget_extension/extension/widget_text.h"

AccessoryRectangular::AccessoryRectangular(std::optional<VelmoraStat> displayStat,
                                           std::optional<QuitFigures::QuitterViewModel> quitter,
                                           const WidgetViewContext& context, QWidget* parent)
    : QWidget(parent) {
  using WidgetStyle::TextStyle;
  const double scale = context.environment.displayScale;
  const QColor color = WidgetStyle::textColor(context.environment, context.build);
  auto* row = new QHBoxLayout(this);
  if (!displayStat) {
    row->setContentsMargins(0, 0, 0, 0);
    // Together with the stretch after the name, this keeps the logo and name centred as a pair.
    row->addStretch();
    // The logo unscaled: its own size.
    row->addWidget(new WidgetIcon(WidgetImages::named("inlineLogo", 20, scale), 20, context));
    auto* name = new WidgetText(QuitFigures::ExtensionStrings(context.locale).text("Velmora!"),
                                WidgetStyle::font(TextStyle::headline), color);
    name->setWordWrap(false);
    row->addWidget(name);
    row->addStretch();
    return;
  }
  // The model is a named local so that it outlives the figure reference used for both texts below.
  const auto model =
      quitter.value_or(QuitFigures::QuitterViewModelBuilder(context.locale).placeholderViewModel());
  const auto& figure = VelmoraStats::figure(*displayStat, model);
  row->setContentsMargins(8, 0, 8, 0);
  row->setSpacing(8);
  row->addWidget(new WidgetIcon(
      WidgetImages::iconImage(quitter, *displayStat, 22, scale, context.locale), 22, context));
  auto* texts = new QVBoxLayout;
  // The stretches above and below hold the two lines together at mid-height, 1 apart.
  texts->setSpacing(1);
  texts->addStretch();
  auto* value =
      new WidgetText(figure.value, WidgetStyle::font(TextStyle::headline, QFont::DemiBold), color);
  value->setObjectName("value");
  // AlignLeading follows the layout direction, so the text stays next to the icon in right-to-left
  // languages too.
  value->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
  value->setSingleLine(0.7);
  texts->addWidget(value);
  auto* label = new WidgetText(figure.label, WidgetStyle::font(TextStyle::caption2), color);
  label->setObjectName("label");
  label->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
  label->setSingleLine(1.0);
  texts->addWidget(label);
  texts->addStretch();
  // This hands the column to the row, which then owns it; the factor of 1 gives the texts the
  // width the icon leaves.
  row->addLayout(texts, 1);
}

#include "moc_accessory_rectangular.cpp"
