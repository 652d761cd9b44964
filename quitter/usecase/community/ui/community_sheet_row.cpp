#include "quitter/usecase/community/ui/community_sheet_row.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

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
  auto* text = new QLabel(label);
  text->setObjectName("sheet_row_label");
  text->setTextFormat(Qt::PlainText);
  text->setAttribute(Qt::WA_TransparentForMouseEvents);
  AppThemeData::of(this).textTheme.bodyLarge.applyTo(*text);
  row->addWidget(text, 1);
  if (trailing) row->addWidget(trailing);
}

QSize CommunitySheetRow::sizeHint() const { return {QAbstractButton::sizeHint().width(), m_height}; }

void CommunitySheetRow::paintEvent(QPaintEvent*) {
  if (!underMouse() && !isDown()) return;
  QPainter painter(this);
  QColor wash = AppThemeData::of(this).colorScheme.onSurface;
  wash.setAlphaF(isDown() ? 0.12 : 0.06);
  painter.fillRect(rect(), wash);
}
