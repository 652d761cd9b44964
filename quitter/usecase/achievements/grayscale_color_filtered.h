#pragma once

#include <QWidget>

// Draws its child in luminance grey while `grayscale` is set (a locked achievement), unchanged
// otherwise.
class GrayscaleColorFiltered : public QWidget {
  Q_OBJECT
 public:
  GrayscaleColorFiltered(QWidget* child, bool grayscale, QWidget* parent = nullptr);

  void setGrayscale(bool grayscale);
  bool isGrayscale() const { return m_grayscale; }

 private:
  QWidget* m_child;
  bool m_grayscale = false;
};
