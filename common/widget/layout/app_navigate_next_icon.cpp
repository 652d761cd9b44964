#include "common/widget/layout/app_navigate_next_icon.h"

#include <QEvent>

#include "common/theme/app_feature_colors.h"

AppNavigateNextIcon::AppNavigateNextIcon(QWidget* parent)
    : MaterialIcon(0xE41D, 24, std::nullopt, true, parent) {
  setObjectName("app_navigate_next_icon");
  setColor(interactiveBackgroundColor(this));
}

void AppNavigateNextIcon::changeEvent(QEvent* event) {
  // The colour follows the theme of the place it sits in.
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange) {
    setColor(interactiveBackgroundColor(this));
  }
  MaterialIcon::changeEvent(event);
}

#include "moc_app_navigate_next_icon.cpp"
