#pragma once

#include <QByteArray>
#include <QSize>

class QWidget;

// Renders widgets off screen, apart from the visible window.
class ImageGenerator {
 public:
  // Lays `widget` out at `logicalSize` (pixel ratio 1), paints it once and returns the PNG of
  // `imageSize` pixels. The widget is not shown on screen. Throws std::runtime_error when the
  // picture cannot be encoded.
  static QByteArray fromWidget(QWidget& widget, QSize logicalSize, QSize imageSize);
};
