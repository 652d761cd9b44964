#include "common/widget/text/text_size_box.h"

#include <QEvent>
#include <cmath>

#include "common/scope/app_scope.h"

TextSizeBox::TextSizeBox(double height, QWidget* parent) : QWidget(parent), m_height(height) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize TextSizeBox::sizeHint() const {
  return {0, static_cast<int>(std::lround(m_height * AppScope::of(this)->textScaleFactor()))};
}

bool TextSizeBox::event(QEvent* event) {
  if (event->type() == QEvent::ParentChange || event->type() == QEvent::Polish) updateGeometry();
  return QWidget::event(event);
}

#include "moc_text_size_box.cpp"
