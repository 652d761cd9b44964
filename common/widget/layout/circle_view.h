#pragma once

#include <QColor>
#include <QWidget>

// A filled circle (8 wide and white at every use).
class Circle : public QWidget {
  Q_OBJECT
 public:
  explicit Circle(int size = 8, QColor color = Qt::white, QWidget* parent = nullptr);

  QSize sizeHint() const override { return {m_size, m_size}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int m_size;
  QColor m_color;
};
