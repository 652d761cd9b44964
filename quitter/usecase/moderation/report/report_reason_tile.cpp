/*
 * Draws a radio choice by hand on top of QAbstractButton, which keeps the checked state and
 * handles clicks and keys. The constructor sets up that behaviour, sizeHint reserves room for the
 * mark and the label, and paintEvent lays them out with the same margins, mirrored for
 * right-to-left.
 */
#include "quitter/usecase/moderation/report/report_reason_tile.h"

#include <QPainter>

#include "common/theme/app_feature_colors.h"
#include "common/theme/app_theme_data.h"

namespace {
constexpr int kReasonTileHeight = 48;
constexpr int kReasonMarkSize = 20;
}  // namespace

ReportReasonTile::ReportReasonTile(const QString& label, QWidget* parent)
    : QAbstractButton(parent) {
  setText(label);
  setCheckable(true);
  // Checking one tile unchecks its auto-exclusive siblings, so tiles that form one choice need the
  // same parent.
  setAutoExclusive(true);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize ReportReasonTile::sizeHint() const {
  const QFont font = AppThemeData::of(this).textTheme.bodyLarge.font(this->font());
  // 16 before the mark, 16 between mark and label and 16 after the label: the text width plus 68.
  return {QFontMetrics(font).horizontalAdvance(text()) + 16 + kReasonMarkSize + 32,
          kReasonTileHeight};
}

void ReportReasonTile::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const AppThemeData& theme = AppThemeData::of(this);
  const bool rtl = layoutDirection() == Qt::RightToLeft;
  const int markX = rtl ? width() - 16 - kReasonMarkSize : 16;
  // The 2 wide pen is centred on the outline, so an 18 wide circle inset by 1 fills exactly 20.
  const QRectF mark(markX + 1, (height() - kReasonMarkSize) / 2.0 + 1, kReasonMarkSize - 2,
                    kReasonMarkSize - 2);
  const QColor active = theme.colorScheme.primary;
  painter.setPen(QPen(isChecked() ? active : secondaryTextAdaptive(this), 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(mark);
  if (isChecked()) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(active);
    painter.drawEllipse(mark.center(), 5, 5);
  }
  if (hasFocus()) {
    painter.setPen(QPen(active, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 8, 8);
  }
  const AppTextStyle style = theme.textTheme.bodyLarge;
  painter.setFont(style.font(font()));
  painter.setPen(style.color.value_or(theme.colorScheme.onSurface));
  // At a width of 300 the label spans 52 to 284; right-to-left it spans 16 to 248, with the mark
  // at 264.
  const QRect textBox = rtl ? QRect(16, 0, markX - 32, height())
                            : QRect(markX + kReasonMarkSize + 16, 0,
                                    width() - (markX + kReasonMarkSize + 32), height());
  painter.drawText(textBox, Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft), text());
}

#include "moc_report_reason_tile.cpp"
