#include "quitter/usecase/cravings/cravings_scroll_area.h"

#include <QHBoxLayout>
#include <QScrollArea>

QScrollArea* cravingsScrollArea(QWidget* column) {
  // Centred at most 800 wide by a layout, which, unlike a hand-placed child, passes the
  // column's height for its width on to the scroll area: wrapped texts get their lines.
  column->setMaximumWidth(800);
  auto* content = new QWidget;
  auto* row = new QHBoxLayout(content);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addStretch(1);
  row->addWidget(column, 1000);
  row->addStretch(1);
  auto* scroll = new QScrollArea;
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  // A phone-like page: it scrolls by the wheel, without bars.
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidget(content);
  scroll->setAutoFillBackground(false);
  scroll->viewport()->setAutoFillBackground(false);
  content->setAutoFillBackground(false);
  return scroll;
}
