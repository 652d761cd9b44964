#pragma once

#include <QObject>
#include <chrono>

class QVariantAnimation;

// Drives a VariableHeightContainer from 0.0 (collapsed, where it starts) to 1.0 (open).
class VariableHeightContainerAnimationController : public QObject {
  Q_OBJECT
 public:
  static constexpr std::chrono::milliseconds kDuration{300};

  // The owner (usually the screen) stops the animation when it goes.
  explicit VariableHeightContainerAnimationController(QObject* owner);

  double value() const { return m_value; }

  // Runs to 1.0: the whole way takes 300 ms, a part of it proportionally less.
  void grow();
  // Runs back to 0.0 in 300 ms from wherever it stands.
  void shrink();

 signals:
  void valueChanged(double value);

 private:
  void runTo(double target, std::chrono::milliseconds duration);

  QVariantAnimation* m_animation;
  double m_value = 0.0;
};
