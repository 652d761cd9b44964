#include "common/widget/scaffold/positioned_appbar_actions.h"

#include <QHBoxLayout>

#include "common/scope/app_scope.h"

PositionedAppbarActions::PositionedAppbarActions(QList<QWidget*> actions, QWidget* parent)
    : QWidget(parent) {
  setObjectName("positioned_appbar_actions");
  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(12, 0, 0, 12);
  auto* row = new QWidget;
  row->setObjectName("positioned_appbar_actions_row");
  row->setFixedHeight(56);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  if (actions.isEmpty()) layout->addWidget(new QWidget);
  for (QWidget* action : actions) layout->addWidget(action, 0, Qt::AlignVCenter);
  outer->addWidget(row);
}

QRect PositionedAppbarActions::geometryIn(const QRect& area) const {
  const QMargins insets = AppScope::of(this)->viewPadding();
  const QSize size = sizeHint();
  const int x = isRightToLeft() ? area.left() + insets.left()
                                : area.right() + 1 - insets.right() - size.width();
  return {x, area.top() + insets.top(), size.width(), size.height()};
}
