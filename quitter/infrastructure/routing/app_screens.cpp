#include "quitter/infrastructure/routing/app_screens.h"

#include "common/widget/autopop_screen.h"
#include "quitter/infrastructure/routing/placeholder_screen.h"

namespace {

QHash<QString, AppScreens::Creator>& creators() {
  static QHash<QString, AppScreens::Creator> registered;
  return registered;
}

}  // namespace

void AppScreens::registerScreen(const QString& screenClass, Creator creator) {
  creators().insert(screenClass, std::move(creator));
}

QWidget* AppScreens::create(const RouteTarget& target, const QString& routeName) {
  if (const auto it = creators().constFind(target.screen); it != creators().constEnd()) {
    return (*it)(target.arguments);
  }
  if (target.screen == QStringLiteral("AutoPopScreen")) return new AutoPopScreen();
  return new PlaceholderScreen(target.screen, routeName.isEmpty() ? QStringLiteral("/") : routeName);
}
