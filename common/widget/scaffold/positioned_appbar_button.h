#pragma once

#include <QColor>
#include <QWidget>
#include <optional>

#include "common/widget/scaffold/app_bar_button.h"

// The floating back or close button of a transparent page, for its top start corner: a 56 by
// 56 box (nothing for `none`), 12 above the content below it.
class PositionedAppBarButton : public QWidget {
  Q_OBJECT
 public:
  PositionedAppBarButton(std::optional<QColor> buttonColor, AppBarButton button,
                         QWidget* parent = nullptr);

  // Its place in `area`: the top corner on the start side.
  QRect geometryIn(const QRect& area) const;
};
