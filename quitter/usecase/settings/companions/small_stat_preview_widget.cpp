/*
 * Stacks an icon, a value and a label in a fixed 140 x 140 surface, all built once from one
 * sample.
 */
#include "quitter/usecase/settings/companions/small_stat_preview_widget.h"

#include <QLabel>
#include <QVBoxLayout>

#include "quitter/usecase/settings/companions/preview_stat_icon.h"
#include "quitter/usecase/settings/companions/preview_text.h"

SmallStatPreviewWidget::SmallStatPreviewWidget(const StatSample& sample, QWidget* parent)
    : PreviewSurface(&PreviewSurface::widgetColor, 22, parent) {
  setFixedSize(140, 140);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(14, 14, 14, 14);
  column->setSpacing(2);
  column->addWidget(new PreviewStatIcon(sample.icon, 30));
  // Takes the spare height, so the icon stays at the top and the texts at the bottom.
  column->addStretch();
  QLabel* value = previewText(sample.value, 26, 700, previewPrimaryText);
  value->setObjectName("preview_value");
  column->addWidget(value);
  QLabel* label = previewText(sample.label, 12, 500, previewSecondaryText);
  // The side margins leave 112 pixels of width (140 - 28); a longer label goes on to a second
  // line.
  label->setWordWrap(true);
  column->addWidget(label);
}

#include "moc_small_stat_preview_widget.cpp"
