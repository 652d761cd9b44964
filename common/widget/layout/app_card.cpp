#include "common/widget/layout/app_card.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "common/theme/app_feature_colors.h"
#include "common/theme/widgets/card_theme.h"

AppCard::AppCard(QWidget* child, std::function<void()> onPressed, QMargins padding, QMargins margin,
                 QWidget* parent)
    : QWidget(parent), m_onPressed(std::move(onPressed)), m_margin(margin) {
  setObjectName("app_card");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(margin + padding);
  layout->addWidget(child);
  if (m_onPressed) {
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
  }
}

void AppCard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath shape;
  const double radius = cardRadius();
  shape.addRoundedRect(QRectF(rect() - m_margin), radius, radius);
  // The hover colour may be translucent: it lies over the card's own colour.
  painter.fillPath(shape, homeRowBackground(this));
  if (showsHoverColor()) painter.fillPath(shape, homeRowBackgroundOnHover(this));
}

void AppCard::mouseReleaseEvent(QMouseEvent* event) {
  if (!m_onPressed || event->button() != Qt::LeftButton) return;
  if (!(rect() - m_margin).contains(event->position().toPoint())) return;
  auto onPressed = m_onPressed;
  onPressed();
}

void AppCard::enterEvent(QEnterEvent*) {
  m_hovered = true;
  update();
}

void AppCard::leaveEvent(QEvent*) {
  m_hovered = false;
  update();
}

#include "moc_app_card.cpp"
