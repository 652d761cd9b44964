#include "quitter/usecase/credentials/ui/sign_in_scroll_area.h"

#include "common/widget/layout/app_max_width_container.h"

SignInScrollArea::SignInScrollArea(QWidget* column, QWidget* parent) : AppScrollArea(nullptr, parent) {
  // The column fills the page's height: its stretches share what it does not need.
  column->setSizePolicy(column->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
  setContent(new AppMaxWidthContainer(column));
}

#include "moc_sign_in_scroll_area.cpp"
