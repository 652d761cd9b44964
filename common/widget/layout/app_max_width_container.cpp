#include "common/widget/layout/app_max_width_container.h"

AppMaxWidthContainer::AppMaxWidthContainer(QWidget* child, int maxWidth, QWidget* parent)
    : QWidget(parent), m_child(child), m_maxWidth(maxWidth) {
  m_child->setParent(this);
  setSizePolicy(m_child->sizePolicy());
}

QSize AppMaxWidthContainer::sizeHint() const {
  const QSize child = m_child->sizeHint();
  return {std::min(child.width(), m_maxWidth), child.height()};
}

void AppMaxWidthContainer::resizeEvent(QResizeEvent*) {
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
