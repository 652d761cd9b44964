#include "quitter/usecase/cravings/cravings_scroll_area.h"

#include <QScrollArea>

#include "common/widget/layout/app_max_width_container.h"

QScrollArea* cravingsScrollArea(QWidget* column) {
  auto* scroll = new QScrollArea;
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidget(new AppMaxWidthContainer(column));
  scroll->setAutoFillBackground(false);
  scroll->viewport()->setAutoFillBackground(false);
  scroll->widget()->setAutoFillBackground(false);
  return scroll;
}
