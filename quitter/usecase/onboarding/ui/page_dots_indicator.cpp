#include "quitter/usecase/onboarding/ui/page_dots_indicator.h"

#include <QPainter>
#include <cmath>

#include "common/theme/app_theme_data.h"

namespace {
constexpr double kDotSize = 6;
constexpr double kDotSpacing = 8;
constexpr double kDotRadius = 16;
constexpr double kDotExpansion = 3;

double dotsWidth(int count) {
  if (count <= 0) return 0;
  return kDotSize * (count - 1 + kDotExpansion) + kDotSpacing * (count - 1);
}
}  // namespace

PageDotsIndicator::PageDotsIndicator(QWidget* parent) : QWidget(parent) {
  setObjectName("onboarding_page_dots");
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void PageDotsIndicator::setPages(int count, int current) {
  m_count = count;
  m_current = current;
  updateGeometry();
  update();
}

QSize PageDotsIndicator::sizeHint() const {
  return QSize(static_cast<int>(std::ceil(dotsWidth(m_count))), static_cast<int>(kDotSize));
}

void PageDotsIndicator::paintEvent(QPaintEvent*) {
  const ColorScheme& colors = AppThemeData::of(this).colorScheme;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
  double x = (width() - dotsWidth(m_count)) / 2;
  const double y = (height() - kDotSize) / 2;
  for (int i = 0; i < m_count; ++i) {
    const int page = rightToLeft ? m_count - 1 - i : i;
    const double dotWidth = page == m_current ? kDotSize * kDotExpansion : kDotSize;
    painter.setBrush(page == m_current ? colors.primary : colors.outlineVariant);
    painter.drawRoundedRect(QRectF(x, y, dotWidth, kDotSize), kDotRadius, kDotRadius);
    x += dotWidth + kDotSpacing;
  }
}

#include "moc_page_dots_indicator.cpp"
