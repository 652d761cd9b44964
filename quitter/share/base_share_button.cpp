#include "quitter/share/base_share_button.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "quitter/share/share_assets.h"

BaseShareButton::BaseShareButton(QBrush background, QWidget* icon,
                                 std::function<void()> onPressed, QWidget* parent)
    : QAbstractButton(parent), m_background(std::move(background)) {
  initShareAssets();
  setFixedSize(kSize, kSize);
  setCursor(Qt::PointingHandCursor);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  icon->setFixedSize(kIconSize, kIconSize);
  icon->setAttribute(Qt::WA_TransparentForMouseEvents);
  layout->addWidget(icon, 0, Qt::AlignCenter);
  connect(this, &QAbstractButton::clicked, this, [onPressed] {
    if (onPressed) onPressed();
  });
}

QSize BaseShareButton::sizeHint() const { return {kSize, kSize}; }

bool BaseShareButton::hitButton(const QPoint& pos) const {
  const QPointF centre(width() / 2.0, height() / 2.0);
  const QPointF d = pos - centre;
  return d.x() * d.x() + d.y() * d.y() <= (kSize / 2.0) * (kSize / 2.0);
}

void BaseShareButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath circle;
  circle.addEllipse(QRectF(rect()));
  painter.setClipPath(circle);
  painter.fillPath(circle, background());
  if (isDown()) painter.fillPath(circle, QColor(255, 255, 255, 60));
}

#include "moc_base_share_button.cpp"
