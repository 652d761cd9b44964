#pragma once

#include "common/theme/app_feature_colors.h"
#include "common/theme/app_text_style.h"

// The title style of the home cards.
inline AppTextStyle homeSectionStyle(const QWidget* widget, double size = 18) {
  AppTextStyle style;
  style.size = size;
  style.weight = 600;
  style.color = primaryTextAdaptive(widget);
  return style;
}
