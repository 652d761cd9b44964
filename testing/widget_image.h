#pragma once

#include <QImage>
#include <QWidget>

// What the widget and its children paint, on a transparent background.
inline QImage widgetImage(QWidget& widget) {
  QImage image(widget.size(), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}
