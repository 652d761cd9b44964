/*
 * Builds the round widget once, in the constructor, and paints a translucent disc behind it.
 * Without a chosen figure it shows the logo alone and ignores the quit data. With one it stacks
 * the icon above the value, taking the value from the quit data or from the placeholder model when
 * there is none.
 */
#include "widget_extension/extension/accessory_circular.h"

#include <QPainter>
#include <QVBoxLayout>

#include "widget_extension/core/quitter_view_model_builder.h"
#include "widget_extension/extension/widget_icon.h"
#include "widget_extension/extension/widget_images.h"
#include "widget_extension/extension/widget_style.h"
#include "widget_extension/extension/widget_text.h"

namespace {
// The platform's default inset of a logo in the round place.
constexpr int kCircularLogoInset = 6;
}  // namespace

AccessoryCircular::AccessoryCircular(std::optional<VelmoraStat> displayStat,
                                     std::optional<QuitFigures::QuitterViewModel> quitter,
                                     const WidgetViewContext& context, QWidget* parent)
    : QWidget(parent) {
  const double scale = context.environment.displayScale;
  auto* stack = new QVBoxLayout(this);
  if (!displayStat) {
    stack->setContentsMargins(kCircularLogoInset, kCircularLogoInset, kCircularLogoInset,
                              kCircularLogoInset);
    // The inset comes off both sides: a place 72 wide would leave a logo of 60.
    const double side =
        WidgetFamilies::size(WidgetFamily::accessoryCircular).width() - 2 * kCircularLogoInset;
    stack->addWidget(
        new WidgetIcon(WidgetImages::named("circularLogo", side, scale), side, context), 0,
        Qt::AlignCenter);
    return;
  }
  // The placeholder is built even when quit data exists, because value_or evaluates its argument
  // first. The icon below still receives the optional itself, so iconImage can tell missing data
  // apart.
  const auto model =
      quitter.value_or(QuitFigures::QuitterViewModelBuilder(context.locale).placeholderViewModel());
  // A bottom margin of 5 with none on top lifts the icon and value slightly above the middle.
  stack->setContentsMargins(4, 0, 4, 5);
  stack->setSpacing(2);
  stack->addStretch();
  stack->addWidget(
      new WidgetIcon(WidgetImages::iconImage(quitter, *displayStat, 16, scale, context.locale), 16,
                     context),
      0, Qt::AlignHCenter);
  auto* value = new WidgetText(VelmoraStats::figure(*displayStat, model).value,
                               WidgetStyle::font(WidgetStyle::TextStyle::caption2, QFont::DemiBold),
                               WidgetStyle::textColor(context.environment, context.build));
  value->setObjectName("value");
  value->setSingleLine(0.1);
  stack->addWidget(value);
  stack->addStretch();
}

// A parent paints before its children, so the disc stays beneath them. It is a true circle only
// while the widget is square.
void AccessoryCircular::paintEvent(QPaintEvent*) {
  // The platform's accessory background: a soft disc under the content.
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 255, 255, 56));
  painter.drawEllipse(rect());
}

#include "moc_accessory_circular.cpp"
