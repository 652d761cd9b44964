/*
 * Shows an image in a label of fixed square size, after the accented rendering and a scaling to
 * the display's pixels.
 */
#include "widget_extension/extension/widget_icon.h"

#include <QPixmap>
#include <cmath>

#include "widget_extension/extension/widget_images.h"

WidgetIcon::WidgetIcon(const QImage& image, double frame, const WidgetViewContext& context,
                       QWidget* parent)
    : QLabel(parent) {
  const int side = static_cast<int>(std::lround(frame));
  setFixedSize(side, side);
  setAlignment(Qt::AlignCenter);
  QPixmap pixmap = QPixmap::fromImage(
      WidgetImages::retroWidgetAccented(image, context.environment, context.build));
  // Resizable: stretched to the frame, drawn at the display's pixels.
  const int pixels = static_cast<int>(std::lround(frame * context.environment.displayScale));
  // A frame of 22 at a display scale of 3 gives 66 by 66 pixels.
  pixmap = pixmap.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // Makes those 66 pixels count as 22 points again; without it the picture would be three times
  // too large for the label.
  pixmap.setDevicePixelRatio(context.environment.displayScale);
  setPixmap(pixmap);
}

#include "moc_widget_icon.cpp"
