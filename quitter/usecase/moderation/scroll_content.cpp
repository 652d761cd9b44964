/*
 * Swaps the widget inside a scroll area; the vertical offset is read before the swap and set again
 * after it.
 */
#include "quitter/usecase/moderation/scroll_content.h"

#include <QScrollBar>

#include "common/widget/layout/app_max_width_container.h"
#include "common/widget/layout/app_scroll_area.h"

void replaceScrollContent(AppScrollArea* area, QWidget* content) {
  const int scrolled = area->verticalScrollBar()->value();
  // Taking it out first passes its ownership here, so its deletion can wait.
  QWidget* old = area->takeWidget();
  area->setContent(new AppMaxWidthContainer(content));
  if (old) old->deleteLater();
  area->verticalScrollBar()->setValue(scrolled);
}
