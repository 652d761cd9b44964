/*
 * Lays one child out below a 6 pixel strip, paints a gradient in that strip and fills the card
 * under it. One outline, cardShape(), serves both the fill and the mask, so painting and clipping
 * follow the same corners. The outline depends on the current size, so each resize sets the mask
 * again.
 */
#include "common/widget/app_bottom_card.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "common/theme/app_theme_data.h"
#include "common/theme/widgets/card_theme.h"

namespace {
constexpr int kCardShadow = 6;  // the elevation's shade above the card
}

AppBottomCard::AppBottomCard(QWidget* child, QWidget* parent) : QWidget(parent) {
  setObjectName("app_bottom_card");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, kCardShadow, 0, 0);
  layout->addWidget(child);
}

QPainterPath AppBottomCard::cardShape() const {
  const double r = cardRadius();
  const QRectF card(0, kCardShadow, width(), height() - kCardShadow);
  QPainterPath shape;
  shape.moveTo(card.left(), card.bottom());
  shape.lineTo(card.left(), card.top() + r);
  // Qt counts arc angles counter-clockwise from three o'clock, so starting at 180 and sweeping -90
  // runs clockwise from the left edge to the top one.
  shape.arcTo(QRectF(card.left(), card.top(), 2 * r, 2 * r), 180, -90);
  shape.lineTo(card.right() - r, card.top());
  shape.arcTo(QRectF(card.right() - 2 * r, card.top(), 2 * r, 2 * r), 90, -90);
  shape.lineTo(card.right(), card.bottom());
  shape.closeSubpath();
  return shape;
}

void AppBottomCard::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The content is clipped to the card's shape; the shade above stays.
  setMask(QRegion(cardShape().toFillPolygon().toPolygon()).united(QRect(0, 0, width(), kCardShadow)));
}

void AppBottomCard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient shade(0, 0, 0, kCardShadow);
  shade.setColorAt(0, QColor::fromRgba(0x00000000));
  shade.setColorAt(1, QColor::fromRgba(0x30000000));
  const double r = cardRadius();
  // The shade is inset by one radius at each end, so it lies only over the straight part of the
  // top edge.
  painter.fillRect(QRectF(r, 0, width() - 2 * r, kCardShadow), shade);
  painter.fillPath(cardShape(), AppThemeData::of(this).cardColor);
}

#include "moc_app_bottom_card.cpp"
