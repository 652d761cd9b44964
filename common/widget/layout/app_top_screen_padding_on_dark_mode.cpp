#include "common/widget/layout/app_top_screen_padding_on_dark_mode.h"

#include <QEvent>

#include "common/theme/dark_mode_checker.h"

AppTopScreenPaddingOnDarkMode::AppTopScreenPaddingOnDarkMode(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize AppTopScreenPaddingOnDarkMode::sizeHint() const { return {0, isDarkMode(this) ? 16 : 0}; }

void AppTopScreenPaddingOnDarkMode::changeEvent(QEvent* event) {
  // A theme arrives as a palette change; a new place may have another theme.
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange) {
    updateGeometry();
  }
  QWidget::changeEvent(event);
}

#include "moc_app_top_screen_padding_on_dark_mode.cpp"
