#include "quitter/share/image_generator.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <stdexcept>

QByteArray ImageGenerator::fromWidget(QWidget& widget, QSize logicalSize, QSize imageSize) {
  // Laid out and polished as if shown, but never mapped: the visible frame is untouched.
  widget.setAttribute(Qt::WA_DontShowOnScreen);
  widget.setFixedSize(logicalSize);
  widget.show();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::Polish);

  QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) throw std::runtime_error("cannot allocate the shared picture");
  image.setDevicePixelRatio(1.0);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                           QPainter::TextAntialiasing);
    painter.scale(double(imageSize.width()) / logicalSize.width(),
                  double(imageSize.height()) / logicalSize.height());
    widget.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
  }
  widget.hide();

  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) throw std::runtime_error("cannot encode the shared picture");
  return png;
}
