#pragma once

#include <QWidget>

class CalmBreatheModel;

// The breathing circle: a pale disc of the layout's size, the breathing disc, the step's sign
// (play, pause or the count), the ring that fills during each hold and the full ring that fades
// out as the next breath begins. A tap starts or stops the run.
class CalmBreatheCircle : public QWidget {
  Q_OBJECT
 public:
  explicit CalmBreatheCircle(CalmBreatheModel* model, QWidget* parent = nullptr);

  // The side of the square area: the layout maximum.
  void setLayoutMaximum(double layoutMaximum);
  double layoutMaximum() const { return m_layoutMaximum; }
  // The drawn breathing disc's diameter now.
  double drawnDiameter() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  CalmBreatheModel* m_model;
  double m_layoutMaximum = 0;
};
