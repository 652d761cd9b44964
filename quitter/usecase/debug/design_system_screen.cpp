#include "quitter/usecase/debug/design_system_screen.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/theme/app_theme.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/theme_override.h"
#include "common/widget/layout/app_scroll_area.h"
#include "quitter/usecase/debug/debug_page.h"
#include "quitter/usecase/debug/design_system_column.h"

namespace {

QWidget* designSystemHalf(AppThemeData theme, const QString& name) {
  auto* half = new ThemeOverride;
  half->setObjectName(name);
  // Two equal halves, whatever their samples would like.
  half->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  const QColor background = theme.scaffoldBackgroundColor;
  half->setTheme(std::make_shared<const AppThemeData>(std::move(theme)));
  QPalette palette = half->palette();
  palette.setColor(QPalette::Window, background);
  half->setPalette(palette);
  half->setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(half);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new DesignSystemColumn);
  return half;
}

}  // namespace

DesignSystemScreen::DesignSystemScreen(QWidget* parent) : QWidget(parent) {
  auto* row = new QWidget;
  auto* halves = new QHBoxLayout(row);
  halves->setContentsMargins(0, 0, 0, 0);
  halves->setSpacing(0);
  halves->addWidget(designSystemHalf(appThemeLight(), "design_system_light"), 1);
  halves->addWidget(designSystemHalf(appThemeDark(), "design_system_dark"), 1);
  placeDebugPage(this, "Design System", new AppScrollArea(row));
}

#include "moc_design_system_screen.cpp"
