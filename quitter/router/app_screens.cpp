#include "quitter/router/app_screens.h"

#include <algorithm>

#include "common/navigation/page_recipe.h"
#include "common/widget/autopop_screen.h"
#include "common/widget/localized_widget.h"
#include "platform/service_registry.h"
#include "quitter/router/placeholder_screen.h"
#include "quitter/router/screen_names.h"

void AppScreens::declare(const QString& screenClass, Creator creator) {
  m_creators.insert(screenClass, std::move(creator));
}

bool AppScreens::isDeclared(const QString& screenClass) const {
  return m_creators.contains(screenClass);
}

QStringList AppScreens::waitingForFeature() const {
  QStringList waiting;
  for (auto it = m_creators.cbegin(); it != m_creators.cend(); ++it) {
    if (!it.value()) waiting.append(it.key());
  }
  std::sort(waiting.begin(), waiting.end());
  return waiting;
}

QWidget* AppScreens::create(const RouteTarget& target, const QString& routeName) {
  if (target.screen == ScreenNames::kAutoPop) return new AutoPopScreen();
  auto& registry = ServiceRegistry::instance();
  if (registry.isRegistered<AppScreens>()) {
    const auto screens = registry.get<AppScreens>();
    const auto it = screens->m_creators.constFind(target.screen);
    if (it != screens->m_creators.constEnd() && *it) {
      QWidget* screen = (*it)(target.arguments);
      followLanguage(screen, [target, routeName] { return create(target, routeName); });
      return screen;
    }
  }
  return new PlaceholderScreen(target.screen, routeName.isEmpty() ? QStringLiteral("/") : routeName);
}

void AppScreens::followLanguage(QWidget* screen, std::function<QWidget*()> make) {
  if (qobject_cast<LocalizedWidget*>(screen) || qobject_cast<AutoPopScreen*>(screen)) return;
  PageRecipe::attach(screen, std::move(make));
}
