/*
 * Builds a one-line row in one of two forms. Without a chosen figure it is the name followed by
 * the logo. With one it is a single text joining value and label, and no icon is drawn. Missing
 * quit data is replaced by the placeholder model, so the label still appears.
 */
#include "widget_extension/extension/accessory_inline.h"

#include <QHBoxLayout>

#include "widget_extension/core/extension_strings.h"
#include "widget_extension/core/quitter_view_model_builder.h"
#include "widget_extension/extension/widget_icon.h"
#include "widget_extension/extension/widget_images.h"
#include "widget_extension/extension/widget_style.h"
#include "widget_extension/extension/widget_text.h"

AccessoryInline::AccessoryInline(std::optional<VelmoraStat> displayStat,
                                 std::optional<QuitFigures::QuitterViewModel> quitter,
                                 const WidgetViewContext& context, QWidget* parent)
    : QWidget(parent) {
  const QColor color = WidgetStyle::textColor(context.environment, context.build);
  const QFont font = WidgetStyle::font(WidgetStyle::TextStyle::headline, QFont::Normal);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  // Paired with the stretch at the end, this centres the name and logo in the row.
  row->addStretch();
  if (!displayStat) {
    row->setSpacing(10);
    auto* name =
        new WidgetText(QuitFigures::ExtensionStrings(context.locale).text("Velmora!"), font, color);
    name->setWordWrap(false);
    row->addWidget(name);
    row->addWidget(new WidgetIcon(
        WidgetImages::named("inlineLogo", 18, context.environment.displayScale), 18, context));
  } else {
    const auto model = quitter.value_or(
        QuitFigures::QuitterViewModelBuilder(context.locale).placeholderViewModel());
    const auto& figure = VelmoraStats::figure(*displayStat, model);
    auto* line = new WidgetText(figure.value + " " + figure.label, font, color);
    line->setObjectName("value");
    line->setSingleLine(1.0);
    // The stretch factor of 1 gives the text the spare width ahead of the two end stretches, which
    // have a factor of 0.
    row->addWidget(line, 1);
  }
  row->addStretch();
}

#include "moc_accessory_inline.cpp"
