#pragma once

#include <QColor>
#include <optional>

#include "common/theme/app_text_style.h"

// A colour that depends on whether the widget is disabled (the only state that changes a value).
struct StateColor {
  QColor enabled;
  QColor disabled;
  QColor resolve(bool isDisabled) const { return isDisabled ? disabled : enabled; }
};

// A border line drawn inside the widget's edge.
struct BorderSide {
  QColor color;
  double width = 1.0;
};

// How one kind of button looks. Unset fields leave the painter's defaults.
struct AppButtonStyle {
  std::optional<StateColor> backgroundColor;
  StateColor foregroundColor;  // the label and icon colour
  std::optional<QColor> overlayColor;  // pressed and hovered wash
  std::optional<QColor> shadowColor;
  std::optional<double> elevation;
  std::optional<BorderSide> side;
  double cornerRadius = 1000.0;  // a pill in every state
  AppTextStyle textStyle;
  // The text style's own colour; the label is drawn in `foregroundColor` all the same.
  std::optional<StateColor> textStyleColor;
};
