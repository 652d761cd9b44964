#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QWidget>
#include <optional>

// A picture with a square frame over it that the user moves by dragging and sizes with the
// wheel (or a pinch); outside the frame the picture is dimmed. The frame starts as the largest
// centred square.
class SquareCropView : public QWidget {
  Q_OBJECT
 public:
  explicit SquareCropView(QImage image, QWidget* parent = nullptr);

  // The frame in the picture's pixels.
  QRect cropRect() const { return m_crop; }
  QImage cropped() const { return m_image.copy(m_crop); }
  // Moves the frame by a distance on screen, kept inside the picture.
  void moveBy(const QPointF& onScreen);
  // Scales the frame around its centre, between an eighth of the picture's shorter side and all
  // of it.
  void scaleBy(double factor);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // Where the picture is drawn, and how many screen pixels a picture pixel takes.
  QRectF shownRect() const;
  double scale() const;
  void keepInside();

  QImage m_image;
  QRect m_crop;
  std::optional<QPointF> m_dragFrom;
};
