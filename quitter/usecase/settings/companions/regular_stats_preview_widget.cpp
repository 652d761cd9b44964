/*
 * Lays the given samples out in a fixed 300 x 140 surface as a two-column grid, each cell an icon
 * beside a value over its label. Everything is built once in the constructor, so other figures
 * need a new widget.
 */
#include "quitter/usecase/settings/companions/regular_stats_preview_widget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "quitter/usecase/settings/companions/preview_stat_icon.h"
#include "quitter/usecase/settings/companions/preview_text.h"

RegularStatsPreviewWidget::RegularStatsPreviewWidget(const QList<StatSample>& samples,
                                                     QWidget* parent)
    : PreviewSurface(&PreviewSurface::widgetColor, 22, parent) {
  setFixedSize(300, 140);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(16, 16, 16, 16);
  grid->setHorizontalSpacing(12);
  grid->setVerticalSpacing(12);
  for (qsizetype i = 0; i < samples.size(); ++i) {
    auto* cell = new QHBoxLayout;
    cell->setSpacing(8);
    cell->addWidget(new PreviewStatIcon(samples[i].icon, 26), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    // The texts stand without spacing and take the width the icon leaves.
    QLabel* value = previewText(samples[i].value, 18, 700, previewPrimaryText);
    value->setObjectName("preview_value");
    texts->addWidget(value);
    texts->addWidget(previewText(samples[i].label, 11, 500, previewSecondaryText));
    cell->addLayout(texts, 1);
    // Fills row by row: index 0 and 1 go to row 0, index 2 to row 1, column 0. The grid takes int
    // positions, hence the casts.
    grid->addLayout(cell, static_cast<int>(i / 2), static_cast<int>(i % 2));
  }
}

#include "moc_regular_stats_preview_widget.cpp"
