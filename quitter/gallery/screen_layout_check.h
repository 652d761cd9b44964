#pragma once

#include <QStringList>

class QWidget;

// What a person would notice at once on a rendered screen, beyond Qt's warnings: a desktop scroll
// bar, a floating button that is not wholly inside the window, a button's label or a one-line
// title cut with an ellipsis.
class ScreenLayoutCheck {
 public:
  static QStringList faultsIn(const QWidget* window);
};
