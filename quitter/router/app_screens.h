#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

#include "quitter/router/route_target.h"

class QWidget;

// Makes the screens that routes lead to. The app shell fills one from the features'
// registrations and keeps it in the service registry. A feature may declare a screen it owns
// before it builds it (no creator): such a screen, like one nobody declared, opens as a
// placeholder page that shows its route name.
class AppScreens {
 public:
  using Creator = std::function<QWidget*(const QVariantMap& arguments)>;

  // `creator` empty: the screen is declared, its feature still to come.
  void declare(const QString& screenClass, Creator creator);
  bool isDeclared(const QString& screenClass) const;
  // The declared screens without a creator, sorted.
  QStringList waitingForFeature() const;

  // The screen of `target` from the registry's screens (a placeholder page without them).
  static QWidget* create(const RouteTarget& target, const QString& routeName);
  // A screen that does not set its texts again by itself (as a LocalizedWidget does) is made
  // again by `make` when the app's language changes. `create` does it for its screens.
  static void followLanguage(QWidget* screen, std::function<QWidget*()> make);

 private:
  QHash<QString, Creator> m_creators;
};
