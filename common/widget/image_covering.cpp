#include "common/widget/image_covering.h"

#include <QImage>
#include <QPainter>
#include <QRectF>
#include <algorithm>

void drawImageCovering(QPainter& painter, const QRectF& box, const QImage& image) {
  const QSizeF own = image.deviceIndependentSize();
  if (own.isEmpty()) return;
  const double scale = std::max(box.width() / own.width(), box.height() / own.height());
  const QSizeF drawn = own * scale;
  painter.drawImage(QRectF(box.center() - QPointF(drawn.width() / 2, drawn.height() / 2), drawn),
                    image);
}
