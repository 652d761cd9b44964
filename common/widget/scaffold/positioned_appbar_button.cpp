/*
 * Wraps the chosen app bar button in a fixed box and computes the rectangle for it from the size
 * hint and the view padding. The widget doesn't move itself; the caller applies what geometryIn
 * returns.
 */
#include "common/widget/scaffold/positioned_appbar_button.h"

#include <QHBoxLayout>

#include "common/scope/app_scope.h"
#include "common/theme/cupertino_look.h"
#include "common/widget/button/appbar_back_button.h"
#include "common/widget/button/appbar_close_button.h"

PositionedAppBarButton::PositionedAppBarButton(std::optional<QColor> buttonColor,
                                               AppBarButton button, QWidget* parent)
    : QWidget(parent) {
  setObjectName("positioned_appbar_button");
  auto* layout = new QHBoxLayout(this);
  const int side = needsCupertinoLook() ? 3 : 0;
  // The side margins are equal, so they need no update when the layout direction changes.
  layout->setContentsMargins(side, 0, side, 12);
  auto* box = new QWidget;
  box->setFixedSize(56, 56);
  auto* boxLayout = new QHBoxLayout(box);
  boxLayout->setContentsMargins(0, 0, 0, 0);
  switch (button) {
    case AppBarButton::back:
      boxLayout->addWidget(new AppBarBackButton({}, buttonColor));
      break;
    case AppBarButton::close:
      boxLayout->addWidget(new AppBarCloseButton(buttonColor));
      break;
    // The empty box keeps its fixed size, so the size hint is still 56 + 12 = 68 high.
    case AppBarButton::none:
      break;
  }
  layout->addWidget(box);
}

QRect PositionedAppBarButton::geometryIn(const QRect& area) const {
  const QMargins insets = AppScope::of(this)->viewPadding();
  const QSize size = sizeHint();
  // In right-to-left the start side is the right; the + 1 makes up for QRect::right() being the
  // last column inside the area.
  const int x = isRightToLeft() ? area.right() + 1 - insets.right() - size.width()
                                : area.left() + insets.left();
  return {x, area.top() + insets.top(), size.width(), size.height()};
}

#include "moc_positioned_appbar_button.cpp"
