#pragma once

#include <QHash>
#include <QString>
#include <functional>

class QWidget;

// What the features let the developer tools do by name: their sheets and dialogs as the gallery
// shows them (named after the dialog's class) and their developer actions. Each runs with a
// widget of the calling screen. The app shell fills the one of the registry from the features'
// registrations.
class DeveloperActions {
 public:
  using Action = std::function<void(QWidget* context)>;

  // Throws std::invalid_argument for a name already taken, or no name.
  void add(const QString& name, Action action);
  bool has(const QString& name) const { return m_actions.contains(name); }
  // False when no feature offers that name: nothing ran.
  bool run(const QString& name, QWidget* context) const;

 private:
  QHash<QString, Action> m_actions;
};
