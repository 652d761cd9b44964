#include "common/widget/layout/rounded_on_large_screens_cliprrect.h"

#include <QEvent>
#include <QPainterPath>
#include <QVBoxLayout>

RoundedOnLargeScreensClipRRect::RoundedOnLargeScreensClipRRect(QWidget* child, QWidget* parent)
    : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(child);
  if (parent) window()->installEventFilter(this);
}

bool RoundedOnLargeScreensClipRRect::isClipping() const { return !mask().isEmpty(); }

void RoundedOnLargeScreensClipRRect::updateClip() {
  if (window()->width() <= 800) {
    clearMask();
    return;
  }
  QPainterPath shape;
  shape.addRoundedRect(QRectF(rect()), 16, 16);
  setMask(QRegion(shape.toFillPolygon().toPolygon()));
}

void RoundedOnLargeScreensClipRRect::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  updateClip();
}

void RoundedOnLargeScreensClipRRect::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ParentChange) {
    window()->installEventFilter(this);
    updateClip();
  }
  QWidget::changeEvent(event);
}

bool RoundedOnLargeScreensClipRRect::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Resize) updateClip();
  return false;
}

#include "moc_rounded_on_large_screens_cliprrect.cpp"
