#include "common/navigation/route_completion.h"

#include <QCoreApplication>
#include <QMetaObject>

void RouteCompletion::complete(std::optional<NavigationResult> result) {
  if (m_completed) return;
  m_completed = true;
  m_result = std::move(result);
  // Resumed later, not inside the pop that completed us: the navigator finishes its change first.
  for (auto handle : std::exchange(m_waiters, {})) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [handle] { handle.resume(); }, Qt::QueuedConnection);
  }
}
