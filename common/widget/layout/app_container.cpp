#include "common/widget/layout/app_container.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "common/theme/dark_mode_checker.h"

namespace {
constexpr double kRadius = 20.0;
}

AppContainer::AppContainer(QWidget* child, bool flatTopStart, bool flatTopEnd, bool lightGray,
                           QWidget* parent)
    : QWidget(parent),
      m_flatTopStart(flatTopStart),
      m_flatTopEnd(flatTopEnd),
      m_lightGray(lightGray) {
  setObjectName("app_container");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(1, 1, 1, 1);
  if (child) layout->addWidget(child);
}

QColor AppContainer::fillColor() const {
  if (isDarkMode(this)) return QColor(0xFF222222);
  return m_lightGray ? QColor(0xFFF3F4F4) : QColor(0xFFFFFFFF);
}

QColor AppContainer::borderColor() const {
  if (isDarkMode(this)) return QColor(0xFF222222);
  return m_lightGray ? QColor(0xFFF3F4F4) : QColor(0xFFDBDBDB);
}

QList<double> AppContainer::cornerRadii() const {
  const bool rtl = isRightToLeft();
  const bool flatTopLeft = rtl ? m_flatTopEnd : m_flatTopStart;
  const bool flatTopRight = rtl ? m_flatTopStart : m_flatTopEnd;
  return {flatTopLeft ? 0.0 : kRadius, flatTopRight ? 0.0 : kRadius, kRadius, kRadius};
}

void AppContainer::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QList<double> r = cornerRadii();
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  QPainterPath shape;
  shape.moveTo(box.left() + r[0], box.top());
  shape.lineTo(box.right() - r[1], box.top());
  shape.arcTo(QRectF(box.right() - 2 * r[1], box.top(), 2 * r[1], 2 * r[1]), 90, -90);
  shape.lineTo(box.right(), box.bottom() - r[2]);
  shape.arcTo(QRectF(box.right() - 2 * r[2], box.bottom() - 2 * r[2], 2 * r[2], 2 * r[2]), 0, -90);
  shape.lineTo(box.left() + r[3], box.bottom());
  shape.arcTo(QRectF(box.left(), box.bottom() - 2 * r[3], 2 * r[3], 2 * r[3]), 270, -90);
  shape.lineTo(box.left(), box.top() + r[0]);
  shape.arcTo(QRectF(box.left(), box.top(), 2 * r[0], 2 * r[0]), 180, -90);
  shape.closeSubpath();
  painter.fillPath(shape, fillColor());
  painter.setPen(QPen(borderColor(), 1));
  painter.drawPath(shape);
}

#include "moc_app_container.cpp"
