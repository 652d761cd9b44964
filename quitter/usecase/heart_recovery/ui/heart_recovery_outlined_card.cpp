#include "quitter/usecase/heart_recovery/ui/heart_recovery_outlined_card.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "common/theme/app_feature_colors.h"
#include "common/theme/app_theme_data.h"

HeartRecoveryOutlinedCard::HeartRecoveryOutlinedCard(QWidget* child, std::function<void()> onTap,
                                                     QMargins padding, QMargins margin,
                                                     QWidget* parent)
    : QWidget(parent), m_margin(margin) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(margin + padding);
  column->addWidget(child);
  setOnTap(std::move(onTap));
}

void HeartRecoveryOutlinedCard::setOnTap(std::function<void()> onTap) {
  m_onTap = std::move(onTap);
  setCursor(m_onTap ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void HeartRecoveryOutlinedCard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const AppThemeData& theme = AppThemeData::of(this);
  const QRectF box = QRectF(rect()).marginsRemoved(m_margin.toMarginsF()).adjusted(0.5, 0.5, -0.5, -0.5);
  QPainterPath shape;
  shape.addRoundedRect(box, theme.cardTheme.radius, theme.cardTheme.radius);
  painter.fillPath(shape, homeRowBackground(this));
  painter.setPen(QPen(theme.colorScheme.outlineVariant, 1));
  painter.drawPath(shape);
}

void HeartRecoveryOutlinedCard::mousePressEvent(QMouseEvent* event) {
  // Taken so that the release comes here.
  if (m_onTap) {
    event->accept();
    return;
  }
  QWidget::mousePressEvent(event);
}

void HeartRecoveryOutlinedCard::mouseReleaseEvent(QMouseEvent* event) {
  const QRect box = rect().marginsRemoved(m_margin);
  if (m_onTap && event->button() == Qt::LeftButton && box.contains(event->position().toPoint())) {
    m_onTap();
    return;
  }
  QWidget::mouseReleaseEvent(event);
}

#include "moc_heart_recovery_outlined_card.cpp"
