/*
 * Packs the given widgets into a fixed-height row, with the padding held in the margins of an
 * outer layout. The size hint therefore covers row and padding together, and geometryIn turns it
 * into a rectangle that the caller has to apply.
 */
#include "common/widget/scaffold/positioned_appbar_actions.h"

#include <QEvent>
#include <QHBoxLayout>

#include "common/scope/app_scope.h"

PositionedAppbarActions::PositionedAppbarActions(QList<QWidget*> actions, QWidget* parent)
    : QWidget(parent) {
  setObjectName("positioned_appbar_actions");
  auto* outer = new QHBoxLayout(this);
  auto* row = new QWidget;
  row->setObjectName("positioned_appbar_actions_row");
  row->setFixedHeight(56);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  if (actions.isEmpty()) layout->addWidget(new QWidget);
  for (QWidget* action : actions) layout->addWidget(action, 0, Qt::AlignVCenter);
  outer->addWidget(row);
  applyPadding();
}

void PositionedAppbarActions::applyPadding() {
  // QMargins takes left, top, right, bottom, so the start side's 12 is the third value in
  // right-to-left.
  layout()->setContentsMargins(isRightToLeft() ? QMargins(0, 0, 12, 12) : QMargins(12, 0, 0, 12));
}

void PositionedAppbarActions::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LayoutDirectionChange) applyPadding();
  QWidget::changeEvent(event);
}

QRect PositionedAppbarActions::geometryIn(const QRect& area) const {
  const QMargins insets = AppScope::of(this)->viewPadding();
  const QSize size = sizeHint();
  // QRect::right() is one less than left + width, hence the + 1: in an area 390 wide from 0,
  // without insets, a 68 wide row gets x = 390 - 68 = 322.
  const int x = isRightToLeft() ? area.left() + insets.left()
                                : area.right() + 1 - insets.right() - size.width();
  return {x, area.top() + insets.top(), size.width(), size.height()};
}

#include "moc_positioned_appbar_actions.cpp"
