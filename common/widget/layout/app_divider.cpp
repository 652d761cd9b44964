#include "common/widget/layout/app_divider.h"

#include <QPainter>
#include <cmath>

#include "common/theme/app_theme_data.h"

AppDivider::AppDivider(bool fullWidth, double thickness, QWidget* parent)
    : QWidget(parent), m_fullWidth(fullWidth), m_thickness(thickness) {
  setObjectName("app_divider");
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize AppDivider::sizeHint() const { return {0, static_cast<int>(std::ceil(m_thickness))}; }

QRect AppDivider::barRect() const {
  const int inset = m_fullWidth ? 0 : 20;
  return QRect(inset, 0, std::max(0, width() - 2 * inset), height());
}

void AppDivider::paintEvent(QPaintEvent*) {
  QPainter(this).fillRect(barRect(), AppThemeData::of(this).dividerColor);
}

#include "moc_app_divider.cpp"
