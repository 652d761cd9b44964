#include "common/widget/variable_height_container_animation_controller.h"

#include <QVariantAnimation>
#include <cmath>

VariableHeightContainerAnimationController::VariableHeightContainerAnimationController(
    QObject* owner)
    : QObject(owner), m_animation(new QVariantAnimation(this)) {
  connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    m_value = value.toDouble();
    emit valueChanged(m_value);
  });
}

void VariableHeightContainerAnimationController::grow() {
  const auto remaining = std::chrono::milliseconds(
      std::lround(static_cast<double>(kDuration.count()) * (1.0 - m_value)));
  runTo(1.0, remaining);
}

void VariableHeightContainerAnimationController::shrink() { runTo(0.0, kDuration); }

void VariableHeightContainerAnimationController::runTo(double target,
                                                       std::chrono::milliseconds duration) {
  m_animation->stop();
  if (duration.count() <= 0 || m_value == target) {
    m_value = target;
    emit valueChanged(m_value);
    return;
  }
  m_animation->setStartValue(m_value);
  m_animation->setEndValue(target);
  m_animation->setDuration(static_cast<int>(duration.count()));
  m_animation->start();
}

#include "moc_variable_height_container_animation_controller.cpp"
