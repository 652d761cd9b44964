#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

class QVariantAnimation;

// The indeterminate circular progress indicator: an arc that grows, shrinks and turns while
// the widget is shown.
class CircularProgressIndicator : public QWidget {
  Q_OBJECT
 public:
  // Without a colour the theme's primary colour draws the arc.
  explicit CircularProgressIndicator(double strokeWidth = 4.0,
                                     std::optional<QColor> color = std::nullopt,
                                     QWidget* parent = nullptr);

  QSize sizeHint() const override { return {36, 36}; }
  bool isAnimating() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  double m_strokeWidth;
  std::optional<QColor> m_color;
  QVariantAnimation* m_animation;
};
