#include "quitter/infrastructure/routing/app_screens.h"

#include <QPointer>
#include <QTimer>

#include "common/navigation/app_navigator.h"
#include "quitter/infrastructure/routing/placeholder_screen.h"

namespace {

QHash<QString, AppScreens::Creator>& creators() {
  static QHash<QString, AppScreens::Creator> registered;
  return registered;
}

// A page for routes that only trigger something: it closes itself on the next turn.
QWidget* autoPopPage() {
  auto* page = new QWidget();
  page->setObjectName("auto_pop_screen");
  QTimer::singleShot(0, page, [guard = QPointer<QWidget>(page)] {
    if (guard) AppNavigator(guard).pop(std::nullopt);
  });
  return page;
}

}  // namespace

void AppScreens::registerScreen(const QString& screenClass, Creator creator) {
  creators().insert(screenClass, std::move(creator));
}

QWidget* AppScreens::create(const RouteTarget& target, const QString& routeName) {
  if (const auto it = creators().constFind(target.screen); it != creators().constEnd()) {
    return (*it)(target.arguments);
  }
  if (target.screen == QStringLiteral("AutoPopScreen")) return autoPopPage();
  return new PlaceholderScreen(target.screen, routeName.isEmpty() ? QStringLiteral("/") : routeName);
}
