/*
 * Loads the picture once at construction, then fits and clips it to the widget's current size at
 * each paint, so a resize needs no reload.
 */
#include "quitter/share/rounded_picture.h"

#include <QPainter>
#include <QPainterPath>

RoundedPicture::RoundedPicture(const QString& path, double radius, QWidget* parent)
    : QWidget(parent), m_image(path), m_radius(radius) {}

void RoundedPicture::paintEvent(QPaintEvent*) {
  if (m_image.isNull()) return;
  QPainter painter(this);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  // A 1000 × 1000 picture in a 300 × 200 widget is fitted to 200 × 200 and starts at x = 50, y =
  // 0.
  const QSize fitted = m_image.size().scaled(size(), Qt::KeepAspectRatio);
  const QRectF box(QPointF((width() - fitted.width()) / 2.0, (height() - fitted.height()) / 2.0),
                   fitted);
  QPainterPath clip;
  clip.addRoundedRect(box, m_radius, m_radius);
  painter.setClipPath(clip);
  painter.drawImage(box, m_image);
}

#include "moc_rounded_picture.cpp"
