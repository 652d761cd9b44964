#include "common/utils/date_time_extension.h"

#include "platform/service_registry.h"
#include "platform/time_provider.h"

namespace {
QDate today() { return getIt<TimeProvider>()->now().toLocalTime().date(); }
}  // namespace

namespace DateTimeExtension {
bool isToday(const QDateTime& date) { return date.toLocalTime().date() == today(); }
bool isTomorrow(const QDateTime& date) { return date.toLocalTime().date() == today().addDays(1); }
}  // namespace DateTimeExtension
