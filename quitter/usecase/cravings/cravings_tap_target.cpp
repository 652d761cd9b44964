#include "quitter/usecase/cravings/cravings_tap_target.h"

#include <QMouseEvent>
#include <QVBoxLayout>

CravingsTapTarget::CravingsTapTarget(QWidget* child, std::function<void()> onTap, QWidget* parent)
    : QWidget(parent), m_onTap(std::move(onTap)) {
  setCursor(Qt::PointingHandCursor);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->addWidget(child);
}

void CravingsTapTarget::mouseReleaseEvent(QMouseEvent* event) {
  if (rect().contains(event->position().toPoint())) m_onTap();
}

#include "moc_cravings_tap_target.cpp"
