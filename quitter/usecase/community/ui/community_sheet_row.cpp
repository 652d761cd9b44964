/*
 * Paints a tappable row by hand while leaving the geometry to a layout. The constructor puts the
 * leading widget, an empty stretching slot and the trailing widget side by side, and paintEvent
 * reads the slot's geometry back to know where the label goes. The label itself is the button's
 * text, so it can be read or changed through text() and setText().
 */
#include "quitter/usecase/community/ui/community_sheet_row.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QStyle>

#include "common/theme/app_theme_data.h"

CommunitySheetRow::CommunitySheetRow(QWidget* leading, const QString& label, QWidget* trailing,
                                     int height, QWidget* parent)
    : QAbstractButton(parent), m_height(height) {
  setText(label);
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_Hover);
  setFixedHeight(height);
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(16, 0, 16, 0);
  row->setSpacing(8);
  if (leading) row->addWidget(leading);
  // The label is painted in the gap, in the theme's text colour of the moment.
  m_labelSlot = new QWidget;
  // The slot has nothing of its own to click; presses over it go straight to the row.
  m_labelSlot->setAttribute(Qt::WA_TransparentForMouseEvents);
  row->addWidget(m_labelSlot, 1);
  if (trailing) row->addWidget(trailing);
}

QSize CommunitySheetRow::sizeHint() const { return {QAbstractButton::sizeHint().width(), m_height}; }

void CommunitySheetRow::paintEvent(QPaintEvent*) {
  const AppThemeData& theme = AppThemeData::of(this);
  QPainter painter(this);
  if (underMouse() || isDown()) {
    QColor wash = theme.colorScheme.onSurface;
    // A press wins over hovering when both hold, so the wash gets stronger while the row is held
    // down.
    wash.setAlphaF(isDown() ? 0.12 : 0.06);
    painter.fillRect(rect(), wash);
  }
  const QFont font = theme.textTheme.bodyLarge.font(this->font());
  const QRect slot = m_labelSlot->geometry();
  painter.setFont(font);
  painter.setPen(theme.colorScheme.onSurface);
  // AlignLeading has to be resolved by layout direction to put the label at the right edge in a
  // right-to-left layout. A label wider than the slot ends in an ellipsis.
  painter.drawText(slot, QStyle::visualAlignment(layoutDirection(), Qt::AlignVCenter | Qt::AlignLeading),
                   QFontMetrics(font).elidedText(text(), Qt::ElideRight, slot.width()));
}

#include "moc_community_sheet_row.cpp"
