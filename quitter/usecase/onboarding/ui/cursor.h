#pragma once

#include <QWidget>

class QSequentialAnimationGroup;

// The blinking bar after the typed answer: its opacity runs from 0 to 1 and back in 500 ms
// steps while it is shown.
class Cursor : public QWidget {
  Q_OBJECT
 public:
  explicit Cursor(QWidget* parent = nullptr);

  double opacity() const { return m_opacity; }
  bool isBlinking() const;

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  double m_opacity = 0;
  QSequentialAnimationGroup* m_blink;
};
