#pragma once

#include <QWidget>

// A vertical gap that grows with the user's text size.
class TextSizeBox : public QWidget {
  Q_OBJECT
 public:
  // `height` at the standard text size.
  explicit TextSizeBox(double height, QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  bool event(QEvent* event) override;

 private:
  double m_height;
};
