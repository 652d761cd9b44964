#include "common/widget/translucid_top_box.h"

#include "common/theme/app_theme_data.h"

QColor TranslucidTopBox::fillColor() const {
  QColor color = AppThemeData::of(this).scaffoldBackgroundColor;
  color.setAlphaF(0.5);
  return color;
}

#include "moc_translucid_top_box.cpp"
