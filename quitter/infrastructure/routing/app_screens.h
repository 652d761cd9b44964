#pragma once

#include <QHash>
#include <QString>
#include <functional>

#include "quitter/infrastructure/routing/route_target.h"

class QWidget;

// Makes the screens that routes lead to. Each feature registers the screens it owns; a screen
// whose feature has not arrived yet is a placeholder page that shows its route name.
class AppScreens {
 public:
  using Creator = std::function<QWidget*(const QVariantMap& arguments)>;

  static void registerScreen(const QString& screenClass, Creator creator);
  static QWidget* create(const RouteTarget& target, const QString& routeName);
};
