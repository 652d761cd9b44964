#pragma once

#include <QWidget>

class QVariantAnimation;

// A rounded track 16 points high with a bar of `value` times its width: salmon while below 1,
// blue once full. The bar grows from zero when first shown and moves to every new value over
// one second.
class AppLinearProgressBar : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kHeight = 16;

  explicit AppLinearProgressBar(double value = 0, QWidget* parent = nullptr);

  void setValue(double value);
  double value() const { return m_value; }
  // The fraction drawn now (behind `value` while it animates).
  double shownValue() const { return m_shown; }

  QSize sizeHint() const override { return {100, kHeight}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void animateToValue();

  double m_value;
  double m_shown = 0;
  bool m_shownOnce = false;
  QVariantAnimation* m_animation;
};
