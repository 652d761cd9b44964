#include "common/widget/layout/app_max_width_container.h"

#include <QEvent>

AppMaxWidthContainer::AppMaxWidthContainer(QWidget* child, int maxWidth, QWidget* parent)
    : QWidget(parent), m_child(child), m_maxWidth(maxWidth) {
  m_child->setParent(this);
  m_child->installEventFilter(this);
  takeChildsPolicy();
}

// The child's policy, with its height for width: a scroll area asks the policy, not the widget.
void AppMaxWidthContainer::takeChildsPolicy() {
  QSizePolicy policy = m_child->sizePolicy();
  policy.setHeightForWidth(m_child->hasHeightForWidth());
  setSizePolicy(policy);
}

QSize AppMaxWidthContainer::sizeHint() const {
  const QSize child = m_child->sizeHint();
  const int width = std::min(child.width(), m_maxWidth);
  return {width, m_child->hasHeightForWidth() ? m_child->heightForWidth(width) : child.height()};
}

QSize AppMaxWidthContainer::minimumSizeHint() const {
  const QSize child = m_child->minimumSizeHint();
  return {std::min(child.width(), m_maxWidth), child.height()};
}

bool AppMaxWidthContainer::hasHeightForWidth() const { return m_child->hasHeightForWidth(); }

int AppMaxWidthContainer::heightForWidth(int width) const {
  const int childWidth = std::min(width, m_maxWidth);
  return m_child->hasHeightForWidth() ? m_child->heightForWidth(childWidth)
                                      : m_child->sizeHint().height();
}

bool AppMaxWidthContainer::eventFilter(QObject* watched, QEvent* event) {
  // The child's hints changed (new text, a shown part): the layouts around hear of it.
  if (watched == m_child && event->type() == QEvent::LayoutRequest) {
    takeChildsPolicy();
    updateGeometry();
    placeChild();
  }
  return QWidget::eventFilter(watched, event);
}

void AppMaxWidthContainer::resizeEvent(QResizeEvent*) { placeChild(); }

void AppMaxWidthContainer::placeChild() {
  const int width = std::min(this->width(), m_maxWidth);
  int height = this->height();
  // A child that does not grow takes its own height; a growing one (a list) takes all.
  if (!(m_child->sizePolicy().verticalPolicy() & QSizePolicy::ExpandFlag)) {
    const int own = m_child->hasHeightForWidth() ? m_child->heightForWidth(width)
                                                 : m_child->sizeHint().height();
    height = std::min(height, own);
  }
  m_child->setGeometry((this->width() - width) / 2, 0, width, height);
}

#include "moc_app_max_width_container.cpp"
