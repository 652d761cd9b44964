#include "common/widget/box_fit.h"

#include <algorithm>

QRectF fittedRect(BoxFit fit, const QSizeF& source, const QRectF& box) {
  if (source.isEmpty() || box.isEmpty()) return {};
  const double sx = box.width() / source.width();
  const double sy = box.height() / source.height();
  QSizeF size;
  switch (fit) {
    case BoxFit::contain:
      size = source * std::min(sx, sy);
      break;
    case BoxFit::cover:
      size = source * std::max(sx, sy);
      break;
    case BoxFit::fill:
      size = box.size();
      break;
    case BoxFit::scaleDown:
      size = source * std::min({sx, sy, 1.0});
      break;
  }
  return QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size);
}
