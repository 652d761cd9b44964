#include "common/navigation/page_transition_overlay.h"

#include <QPainter>
#include <QVariantAnimation>

PageTransitionOverlay::PageTransitionOverlay(QWidget* navigator, QPixmap leaving,
                                             QPixmap arriving, Kind kind, bool forward)
    : QWidget(navigator),
      m_leaving(std::move(leaving)),
      m_arriving(std::move(arriving)),
      m_kind(kind),
      m_forward(forward) {
  setGeometry(navigator->rect());
  raise();
  show();
  auto* animation = new QVariantAnimation(this);
  animation->setStartValue(0.0);
  animation->setEndValue(1.0);
  animation->setDuration(durationMs(kind));
  if (kind == Kind::cupertinoSlide) animation->setEasingCurve(QEasingCurve::OutCubic);
  if (kind == Kind::zoom) animation->setEasingCurve(QEasingCurve::InOutCubic);
  connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    m_progress = value.toDouble();
    update();
  });
  connect(animation, &QVariantAnimation::finished, this, &QObject::deleteLater);
  animation->start(QAbstractAnimation::DeleteWhenStopped);
}

int PageTransitionOverlay::durationMs(Kind kind) {
  return kind == Kind::cupertinoSlide ? 500 : 300;
}

void PageTransitionOverlay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  switch (m_kind) {
    case Kind::cupertinoSlide:
      paintSlide(painter, m_progress);
      break;
    case Kind::zoom:
      paintZoom(painter, m_progress);
      break;
    case Kind::fade:
      paintFade(painter, m_progress);
      break;
  }
}

// The top page slides in from the end edge over the page below, which drifts a third of the
// way towards the start; a pop plays it backwards.
void PageTransitionOverlay::paintSlide(QPainter& painter, double t) {
  const QPixmap& below = m_forward ? m_leaving : m_arriving;
  const QPixmap& top = m_forward ? m_arriving : m_leaving;
  const double shown = m_forward ? t : 1.0 - t;  // how far the top page is in
  const double sign = layoutDirection() == Qt::RightToLeft ? -1.0 : 1.0;
  const double w = width();
  painter.drawPixmap(QPointF(-sign * w / 3.0 * shown, 0), below);
  painter.fillRect(rect(), QColor(0, 0, 0, static_cast<int>(40 * shown)));
  painter.drawPixmap(QPointF(sign * w * (1.0 - shown), 0), top);
}

// The arriving page grows from 85 % and fades in while the leaving one grows past full size.
void PageTransitionOverlay::paintZoom(QPainter& painter, double t) {
  const auto drawScaled = [&](const QPixmap& pixmap, double scale, double opacity) {
    const QSizeF size = QSizeF(this->size()) * scale;
    painter.setOpacity(opacity);
    painter.drawPixmap(QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size),
                       pixmap, QRectF(pixmap.rect()));
  };
  const QPixmap& outgoing = m_leaving;
  const QPixmap& incoming = m_arriving;
  if (m_forward) {
    drawScaled(outgoing, 1.0 + 0.05 * t, 1.0);
    drawScaled(incoming, 0.85 + 0.15 * t, t);
  } else {
    drawScaled(incoming, 1.05 - 0.05 * t, 1.0);
    drawScaled(outgoing, 1.0 - 0.1 * t, 1.0 - t);
  }
  painter.setOpacity(1.0);
}

// An opaque black barrier fades in over the page below while the top page fades in on it.
void PageTransitionOverlay::paintFade(QPainter& painter, double t) {
  const QPixmap& below = m_forward ? m_leaving : m_arriving;
  const QPixmap& top = m_forward ? m_arriving : m_leaving;
  const double shown = m_forward ? t : 1.0 - t;
  painter.drawPixmap(0, 0, below);
  painter.fillRect(rect(), QColor(0, 0, 0, static_cast<int>(255 * shown)));
  painter.setOpacity(shown);
  painter.drawPixmap(0, 0, top);
  painter.setOpacity(1.0);
}

#include "moc_page_transition_overlay.cpp"
