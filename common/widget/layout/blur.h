#pragma once

#include <QWidget>

// Shows its child through a Gaussian blur while `isBlurred`.
class Blur : public QWidget {
  Q_OBJECT
 public:
  Blur(QWidget* child, bool isBlurred, double sigma = 4, QWidget* parent = nullptr);

  void setBlurred(bool isBlurred);
  bool isBlurred() const { return m_blurred; }

 private:
  QWidget* m_child;
  double m_sigma;
  bool m_blurred = false;
};
