#pragma once

#include <QWidget>

// A bar in the theme's divider colour across the width, or inset 20 on each side.
class AppDivider : public QWidget {
  Q_OBJECT
 public:
  explicit AppDivider(bool fullWidth = false, double thickness = 1, QWidget* parent = nullptr);

  // The bar as drawn now.
  QRect barRect() const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool m_fullWidth;
  double m_thickness;
};
