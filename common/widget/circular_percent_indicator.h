#pragma once

#include <QColor>
#include <QWidget>
#include <chrono>

class QVariantAnimation;

// A ring that shows a fraction: a track circle and, from the top clockwise, an arc of
// `percent` of it with round ends. Optionally animated from the value shown to the new one.
// A child widget may sit at its centre (a text).
class CircularPercentIndicator : public QWidget {
  Q_OBJECT
 public:
  struct Style {
    double radius = 9;
    double lineWidth = 4;
    QColor progressColor;
    QColor backgroundColor;
    // Zero: a new value shows at once.
    std::chrono::milliseconds animationDuration{0};
  };

  explicit CircularPercentIndicator(Style style, QWidget* parent = nullptr);

  // Clamped to 0 … 1.
  void setPercent(double percent);
  double percent() const { return m_target; }
  void setProgressColor(const QColor& color);
  void setBackgroundColor(const QColor& color);
  // Placed at the centre, owned by the ring.
  void setCenter(QWidget* center);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  Style m_style;
  double m_target = 0;
  double m_shown = 0;
  QVariantAnimation* m_animation = nullptr;
  QWidget* m_center = nullptr;
};
