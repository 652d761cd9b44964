#pragma once

#include <QEasingCurve>
#include <QWidget>

class VariableHeightContainerAnimationController;

// Shows its child at a height between none and the child's full height, following the
// controller through an ease-in-out curve; the child stays centred and is clipped.
class VariableHeightContainer : public QWidget {
  Q_OBJECT
 public:
  VariableHeightContainer(QWidget* child, VariableHeightContainerAnimationController* controller,
                          QWidget* parent = nullptr);

  // The share of the child's height shown (the curved controller value).
  double sizeFactor() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  int childHeightFor(int width) const;
  void placeChild();

  QWidget* m_child;
  VariableHeightContainerAnimationController* m_controller;
  QEasingCurve m_curve;
};
