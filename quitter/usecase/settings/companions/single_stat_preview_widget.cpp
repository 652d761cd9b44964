/*
 * Centres one large figure over its label in a fixed 170 x 80 surface, built once in the
 * constructor.
 */
#include "quitter/usecase/settings/companions/single_stat_preview_widget.h"

#include <QLabel>
#include <QVBoxLayout>

#include "quitter/usecase/settings/companions/preview_text.h"

SingleStatPreviewWidget::SingleStatPreviewWidget(const QString& value, const QString& label,
                                                 QWidget* parent)
    : PreviewSurface(&PreviewSurface::widgetColor, 18, parent) {
  setFixedSize(170, 80);
  auto* column = new QVBoxLayout(this);
  // Margins of 10 above and below leave 60 of the 80 pixels for both texts, which is why they
  // stand without spacing.
  column->setContentsMargins(12, 10, 12, 10);
  column->setSpacing(0);
  QLabel* figure = previewText(value, 26, 700, previewPrimaryText);
  figure->setObjectName("preview_value");
  column->addWidget(figure, 0, Qt::AlignCenter);
  column->addWidget(previewText(label, 12, 500, previewSecondaryText), 0, Qt::AlignCenter);
}

#include "moc_single_stat_preview_widget.cpp"
