#include "common/widget/layout/app_scroll_area.h"

#include "common/widget/layout/phone_scrolling.h"

AppScrollArea::AppScrollArea(QWidget* content, QWidget* parent) : QScrollArea(parent) {
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setAutoFillBackground(false);
  viewport()->setAutoFillBackground(false);
  PhoneScrolling::install(this);
  if (content) setContent(content);
}

void AppScrollArea::setContent(QWidget* content) {
  setWidget(content);
  content->setAutoFillBackground(false);
}

#include "moc_app_scroll_area.cpp"
