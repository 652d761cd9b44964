#pragma once

#include <QWidget>
#include <functional>

// Runs its action on every update of a pinch (a touch pinch, or a touchpad's zoom) whose scale
// is not 1; a tap runs `onTap` when given.
class PinchToZoomDetector : public QWidget {
  Q_OBJECT
 public:
  PinchToZoomDetector(QWidget* child, std::function<void()> onPinch,
                      std::function<void()> onTap = {}, QWidget* parent = nullptr);

  // One update of a pinch at `scale`.
  void pinched(double scale);

 protected:
  bool event(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::function<void()> m_onPinch;
  std::function<void()> m_onTap;
};
