#include "common/utils/date_extension.h"

#include "platform/service_registry.h"
#include "platform/time_provider.h"

namespace DateExtension {
bool isPast(const QDateTime& date) { return date < getIt<TimeProvider>()->now(); }
bool isFuture(const QDateTime& date) { return date > getIt<TimeProvider>()->now(); }
}  // namespace DateExtension
