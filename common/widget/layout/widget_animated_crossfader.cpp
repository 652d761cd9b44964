#include "common/widget/layout/widget_animated_crossfader.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>

#include "common/infrastructure/animation/animations.h"

namespace {
QEasingCurve cubic(double x1, double y1, double x2, double y2) {
  QEasingCurve curve(QEasingCurve::BezierSpline);
  curve.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1, 1));
  return curve;
}
}  // namespace

WidgetAnimatedCrossfader::WidgetAnimatedCrossfader(QList<QWidget*> children, int selectedIndex,
                                                   QWidget* parent)
    : QWidget(parent), m_children(std::move(children)), m_selectedIndex(selectedIndex) {
  for (int i = 0; i < m_children.size(); ++i) {
    m_children[i]->setParent(this);
    auto* effect = new QGraphicsOpacityEffect(m_children[i]);
    effect->setOpacity(i == selectedIndex ? 1.0 : 0.0);
    m_children[i]->setGraphicsEffect(effect);
    m_effects.append(effect);
  }
}

double WidgetAnimatedCrossfader::opacityOf(int index) const { return m_effects[index]->opacity(); }

void WidgetAnimatedCrossfader::setSelectedIndex(int index) {
  m_selectedIndex = index;
  for (int i = 0; i < m_effects.size(); ++i) {
    const bool selected = i == index;
    QGraphicsOpacityEffect* effect = m_effects[i];
    if (!Animations::enabled()) {
      effect->setOpacity(selected ? 1.0 : 0.0);
      continue;
    }
    auto* fade = new QPropertyAnimation(effect, "opacity", effect);
    fade->setDuration(kDurationMs);
    fade->setEndValue(selected ? 1.0 : 0.0);
    fade->setEasingCurve(selected ? cubic(0, 0, 0.58, 1) : cubic(0.42, 0, 1, 1));
    fade->start(QAbstractAnimation::DeleteWhenStopped);
  }
}

QSize WidgetAnimatedCrossfader::sizeHint() const {
  QSize size;
  for (const QWidget* child : m_children) size = size.expandedTo(child->sizeHint());
  return size;
}

void WidgetAnimatedCrossfader::resizeEvent(QResizeEvent*) {
  for (QWidget* child : std::as_const(m_children)) {
    const QSize size = child->sizeHint().boundedTo(this->size());
    const int x = isRightToLeft() ? width() - size.width() : 0;
    child->setGeometry(x, 0, size.width(), size.height());
  }
}

#include "moc_widget_animated_crossfader.cpp"
