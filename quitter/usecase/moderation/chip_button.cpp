#include "quitter/usecase/moderation/chip_button.h"

#include <QEvent>
#include <QPainter>
#include <cmath>

#include "common/theme/app_theme_data.h"

namespace {
constexpr int kChipHorizontalPadding = 12;
constexpr int kChipHeight = 32;
}  // namespace

ChipButton::ChipButton(const QString& label, std::function<void()> onPressed, QColor foreground,
                       QColor background, QWidget* parent)
    : QAbstractButton(parent), m_foreground(std::move(foreground)),
      m_background(std::move(background)) {
  setText(label);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QAbstractButton::clicked, this, [onPressed = std::move(onPressed)] { onPressed(); });
}

QFont ChipButton::labelFont() const {
  AppTextStyle style = AppThemeData::of(this).textTheme.labelMedium;
  style.weight = 600;
  return style.font(font());
}

QSize ChipButton::sizeHint() const {
  // Measured as it is painted here (the widget's own resolution), with a pixel to spare.
  const int label = static_cast<int>(std::ceil(QFontMetricsF(labelFont(), this).horizontalAdvance(text())));
  return {label + 1 + 2 * kChipHorizontalPadding, kChipHeight};
}

void ChipButton::changeEvent(QEvent* event) {
  QAbstractButton::changeEvent(event);
  // Its size follows the theme of the place it lands in.
  if (event->type() == QEvent::ParentChange || event->type() == QEvent::StyleChange ||
      event->type() == QEvent::FontChange) {
    updateGeometry();
  }
}

void ChipButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  const double radius = box.height() / 2;
  QColor fill = m_background;
  if (isDown()) fill = fill.alpha() == 0 ? QColor(m_foreground.red(), m_foreground.green(),
                                                  m_foreground.blue(), 40)
                                         : fill.darker(115);
  painter.setBrush(fill);
  painter.setPen(QPen(hasFocus() ? m_foreground : QColor(m_foreground.red(), m_foreground.green(),
                                                         m_foreground.blue(), 110),
                      1));
  painter.drawRoundedRect(box, radius, radius);
  painter.setFont(labelFont());
  painter.setPen(m_foreground);
  painter.drawText(rect().adjusted(kChipHorizontalPadding, 0, -kChipHorizontalPadding, 0),
                   Qt::AlignCenter,
                   painter.fontMetrics().elidedText(text(), Qt::ElideRight,
                                                    width() - 2 * kChipHorizontalPadding));
}

#include "moc_chip_button.cpp"
