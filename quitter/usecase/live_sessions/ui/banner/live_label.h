#pragma once

#include <QEasingCurve>

#include "common/widget/localized_widget.h"

class QLabel;
class QVariantAnimation;

// "LIVE NOW" in white on red with a pulsing dot, on sessions that stream.
class LiveLabel : public LocalizedWidget {
  Q_OBJECT
 public:
  explicit LiveLabel(QWidget* parent = nullptr);

  // The dot's opacity now, 0 to 1.
  double dotOpacity() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void retranslate(const AppLocalizations& texts) override;

 private:
  class Dot;
  QLabel* m_text;
  QVariantAnimation* m_pulse;
  // The dot fades in and out along this curve.
  QEasingCurve m_easing{QEasingCurve::BezierSpline};
};
