#include "common/widget/layout/landscape_only_padding.h"

#include <QEvent>

#include "common/scope/layout_queries.h"

LandscapeOnlyPadding::LandscapeOnlyPadding(int height, QWidget* parent)
    : QWidget(parent), m_height(height) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  if (parent) window()->installEventFilter(this);
}

QSize LandscapeOnlyPadding::sizeHint() const { return {0, isLandscape(this) ? m_height : 0}; }

void LandscapeOnlyPadding::changeEvent(QEvent* event) {
  // Watches the window it sits in for turns between portrait and landscape.
  if (event->type() == QEvent::ParentChange) {
    window()->installEventFilter(this);
    updateGeometry();
  }
  QWidget::changeEvent(event);
}

bool LandscapeOnlyPadding::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Resize) updateGeometry();
  return false;
}

#include "moc_landscape_only_padding.cpp"
