/*
 * Wraps a page's cards in a column of limited width that scrolls over a themed background.
 */
#include "quitter/usecase/settings/companions/help_page_body.h"

#include <QVBoxLayout>

#include "common/theme/app_theme_data.h"
#include "common/widget/layout/app_max_width_container.h"
#include "common/widget/layout/app_scroll_area.h"
#include "common/widget/safe_bottom_box.h"
#include "quitter/usecase/settings/companions/preview_surface.h"

namespace {

QColor helpPageBackground(const QWidget* widget) {
  return AppThemeData::of(widget).isDark() ? QColor(18, 18, 18) : QColor(247, 244, 244);
}

}  // namespace

QWidget* helpPageBody(QWidget* cards) {
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 8, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(cards);
  layout->addWidget(new SafeBottomBox);
  // Takes up the spare height, so on a tall page the cards stay at the top instead of spreading
  // out.
  layout->addStretch();
  // Passed as a function that the surface calls at each paint, so the grey follows the theme;
  // radius 0 keeps the corners square.
  auto* background = new PreviewSurface(helpPageBackground, 0);
  auto* backgroundLayout = new QVBoxLayout(background);
  backgroundLayout->setContentsMargins(0, 0, 0, 0);
  backgroundLayout->addWidget(new AppScrollArea(new AppMaxWidthContainer(column)));
  return background;
}
