#pragma once

#include <QWidget>

// The small badge dot: 6 by 6, #FFF4A28C.
class RedDot : public QWidget {
  Q_OBJECT
 public:
  explicit RedDot(QWidget* parent = nullptr);

  static constexpr QRgb kColor = 0xFFF4A28C;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
