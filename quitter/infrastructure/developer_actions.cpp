#include "quitter/infrastructure/developer_actions.h"

#include <stdexcept>

void DeveloperActions::add(const QString& name, Action action) {
  if (name.isEmpty() || m_actions.contains(name)) {
    throw std::invalid_argument("Developer action named twice or not at all: " +
                                name.toStdString());
  }
  m_actions.insert(name, std::move(action));
}

bool DeveloperActions::run(const QString& name, QWidget* context) const {
  const auto it = m_actions.constFind(name);
  if (it == m_actions.constEnd() || !*it) return false;
  (*it)(context);
  return true;
}
