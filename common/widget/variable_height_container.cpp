#include "common/widget/variable_height_container.h"

#include <QResizeEvent>
#include <cmath>

#include "common/widget/variable_height_container_animation_controller.h"

VariableHeightContainer::VariableHeightContainer(
    QWidget* child, VariableHeightContainerAnimationController* controller, QWidget* parent)
    : QWidget(parent),
      m_child(child),
      m_controller(controller),
      m_curve(QEasingCurve::BezierSpline) {
  m_curve.addCubicBezierSegment(QPointF(0.42, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0));
  m_child->setParent(this);
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  connect(controller, &VariableHeightContainerAnimationController::valueChanged, this, [this] {
    updateGeometry();
    placeChild();
  });
}

double VariableHeightContainer::sizeFactor() const {
  return m_curve.valueForProgress(m_controller->value());
}

int VariableHeightContainer::childHeightFor(int width) const {
  const int preferred =
      m_child->hasHeightForWidth() ? m_child->heightForWidth(width) : m_child->sizeHint().height();
  return qBound(m_child->minimumHeight(), preferred, m_child->maximumHeight());
}

int VariableHeightContainer::heightForWidth(int width) const {
  return static_cast<int>(std::lround(childHeightFor(width) * sizeFactor()));
}

QSize VariableHeightContainer::sizeHint() const {
  const QSize child = m_child->sizeHint();
  return {child.width(), heightForWidth(width() > 0 ? width() : child.width())};
}

void VariableHeightContainer::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  placeChild();
}

void VariableHeightContainer::placeChild() {
  const int childHeight = childHeightFor(width());
  m_child->setGeometry(0, (height() - childHeight) / 2, width(), childHeight);
}

#include "moc_variable_height_container.cpp"
