#include "common/widget/safe_screen_box.h"

#include <QEvent>
#include <QPainter>

#include "common/scope/app_scope.h"
#include "common/theme/app_theme_data.h"

SafeScreenBox::SafeScreenBox(std::optional<QColor> color, QWidget* parent)
    : QWidget(parent), m_color(color) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

int SafeScreenBox::topPadding() const { return AppScope::of(this)->viewPadding().top(); }
int SafeScreenBox::bottomPadding() const { return AppScope::of(this)->viewPadding().bottom(); }

QSize SafeScreenBox::sizeHint() const { return {0, boxHeight()}; }

void SafeScreenBox::paintEvent(QPaintEvent*) {
  const QColor color = fillColor();
  if (color.alpha() > 0) QPainter(this).fillRect(rect(), color);
}

bool SafeScreenBox::event(QEvent* event) {
  // At a new place the view's padding may differ.
  if (event->type() == QEvent::ParentChange || event->type() == QEvent::Polish) updateGeometry();
  return QWidget::event(event);
}

#include "moc_safe_screen_box.cpp"
