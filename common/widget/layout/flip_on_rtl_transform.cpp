#include "common/widget/layout/flip_on_rtl_transform.h"

#include <QEvent>
#include <QGraphicsEffect>
#include <QPainter>
#include <QVBoxLayout>

namespace {
// Draws what it covers mirrored about its vertical middle.
class MirrorEffect : public QGraphicsEffect {
 protected:
  void draw(QPainter* painter) override {
    QPoint offset;
    const QPixmap picture = sourcePixmap(Qt::LogicalCoordinates, &offset);
    painter->save();
    painter->translate(2 * offset.x() + picture.width() / picture.devicePixelRatio(), 0);
    painter->scale(-1, 1);
    painter->drawPixmap(offset, picture);
    painter->restore();
  }
};
}  // namespace

FlipOnRtlTransform::FlipOnRtlTransform(QWidget* child, QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(child);
  updateFlip();
}

bool FlipOnRtlTransform::isFlipped() const { return graphicsEffect() != nullptr; }

void FlipOnRtlTransform::updateFlip() {
  if (isRightToLeft() == isFlipped()) return;
  setGraphicsEffect(isRightToLeft() ? new MirrorEffect : nullptr);
}

void FlipOnRtlTransform::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LayoutDirectionChange) updateFlip();
  QWidget::changeEvent(event);
}

#include "moc_flip_on_rtl_transform.cpp"
