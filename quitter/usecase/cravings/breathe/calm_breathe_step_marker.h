#pragma once

#include <QColor>
#include <QSize>
#include <QWidget>

// The small sign before a step of the breathing explanation: a disc for a breath, a bar for a
// hold.
class CalmBreatheStepMarker : public QWidget {
  Q_OBJECT
 public:
  CalmBreatheStepMarker(QSize size, QColor color, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor m_color;
};
