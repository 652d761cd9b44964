#include "quitter/widgets/debug_util.h"

#include "platform/service_registry.h"
#include "platform/time_provider.h"
#include "quitter/widgets/quitter_widgets_log.h"

QString DebugUtil::logElapsedTime(const QString& label, const QDateTime& start) {
  const QDateTime now = ServiceRegistry::instance().getOrRegister<TimeProvider>()->now();
  const QString line = label + ": " + QString::number(start.msecsTo(now)) + "ms";
  qCDebug(lcQuitterWidgets).noquote() << line;
  return line;
}
