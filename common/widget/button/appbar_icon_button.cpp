#include "common/widget/button/appbar_icon_button.h"

#include <QEvent>

#include "common/navigation/navigator.h"
#include "common/theme/app_feature_colors.h"
#include "common/theme/cupertino_look.h"
#include "common/theme/dark_mode_checker.h"

namespace {
constexpr char32_t kCupertinoBackChevron = 0xE093;  // arrow_back_ios
}

AppBarIconButton::AppBarIconButton(std::optional<QColor> color, char32_t materialIcon,
                                   QWidget* parent)
    : AppIconButton(materialIcon, color, true, parent), m_materialIcon(materialIcon) {}

QSize AppBarIconButton::sizeHint() const { return {56, 56}; }

bool AppBarIconButton::routeCanPop(const QWidget* widget) {
  const Navigator* navigator = Navigator::of(widget);
  if (!navigator) return false;
  const QList<const Route*> routes = navigator->routes();
  for (int i = 0; i < routes.size(); ++i) {
    const QWidget* page = routes[i]->page();
    if (page && (page == widget || page->isAncestorOf(widget))) return i > 0;
  }
  return false;
}

char32_t AppBarIconButton::iconCodePoint() const {
  return needsCupertinoLook() ? kCupertinoBackChevron : m_materialIcon;
}

QColor AppBarIconButton::iconColor() const {
  if (m_color) return *m_color;
  if (needsCupertinoLook()) return isDarkMode(this) ? QColor(0xFF52D094) : QColor(0xFF2EA86D);
  return secondaryTextAdaptive(this);
}

void AppBarIconButton::updateShown() { setVisible(routeCanPop(this)); }

bool AppBarIconButton::event(QEvent* event) {
  if (event->type() == QEvent::Polish || event->type() == QEvent::ParentChange) {
    disconnect(m_navigatorConnection);
    if (Navigator* navigator = Navigator::of(this)) {
      m_navigatorConnection =
          connect(navigator, &Navigator::routesChanged, this, &AppBarIconButton::updateShown);
    }
    updateShown();
  }
  return AppIconButton::event(event);
}

#include "moc_appbar_icon_button.cpp"
