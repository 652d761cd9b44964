/*
 * Lays out the corner widget in a single grid cell. Without a chosen figure the cell holds only
 * the logo. With one it holds the icon, and on the watch a curved label laid over it, whose text
 * comes from the quit data or else the placeholder model.
 */
#include "widget_extension/extension/accessory_corner.h"

#include <QGridLayout>

#include "widget_extension/core/quitter_view_model_builder.h"
#include "widget_extension/extension/curved_widget_label.h"
#include "widget_extension/extension/widget_icon.h"
#include "widget_extension/extension/widget_images.h"
#include "widget_extension/extension/widget_style.h"

namespace {
// The corner's image area: a circle in the corner, toward the face's centre.
constexpr double kCornerImageSide = 40;
}  // namespace

AccessoryCorner::AccessoryCorner(std::optional<VelmoraStat> displayStat,
                                 std::optional<QuitFigures::QuitterViewModel> quitter,
                                 const WidgetViewContext& context, QWidget* parent)
    : QWidget(parent) {
  const double scale = context.environment.displayScale;
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  // Qt layouts mirror AlignRight in right-to-left languages, so the icon moves to the same side as
  // the centre of the label's arc.
  const Qt::Alignment imagePlace = Qt::AlignRight | Qt::AlignBottom;
  if (!displayStat) {
    grid->addWidget(new WidgetIcon(WidgetImages::named("cornerLogo", kCornerImageSide, scale),
                                   kCornerImageSide, context),
                    0, 0, imagePlace);
    return;
  }
  // The coin drawn at 32, stretched to the image area inside a padding of 3.
  constexpr int kPadding = 3;
  // The padding is kept on all sides: the margins hold two of them, and the icon's side shrinks to
  // 40 - 2 * 3 = 34.
  grid->setContentsMargins(0, 0, kPadding, kPadding);
  grid->addWidget(
      new WidgetIcon(WidgetImages::iconImage(quitter, *displayStat, 32, scale, context.locale),
                     kCornerImageSide - 2 * kPadding, context),
      0, 0, imagePlace);
  if (context.build == ExtensionBuild::phone) return;
  const auto model =
      quitter.value_or(QuitFigures::QuitterViewModelBuilder(context.locale).placeholderViewModel());
  const auto& figure = VelmoraStats::figure(*displayStat, model);
  auto* label =
      new CurvedWidgetLabel(figure.value + " " + figure.cornerLabel,
                            WidgetStyle::font(WidgetStyle::TextStyle::caption2, QFont::DemiBold),
                            WidgetStyle::textColor(context.environment, context.build));
  label->setObjectName("value");
  // The label shares the icon's cell and is added later, so it draws on top. It has no alignment
  // and so fills the cell, whose size sets the radius of its arc.
  grid->addWidget(label, 0, 0);
}

#include "moc_accessory_corner.cpp"
