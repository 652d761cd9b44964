#pragma once

#include <QTimeZone>
#include <memory>

#include "platform/service_registry.h"
#include "testing/fake_local_notification_centre.h"
#include "testing/fixed_time_zone_provider.h"
#include "testing/virtual_clock.h"

// What a scheduler of local notifications takes from the registry, put there: a virtual clock
// (also the scheduler), a device in `zone` and a notification centre that, like the real one,
// refuses an instant that is not ahead.
struct SchedulingTestServices {
  explicit SchedulingTestServices(const QTimeZone& zone, const QDateTime& start = QDateTime(
                                                             QDate(2025, 1, 1), QTime(12, 0), Qt::UTC))
      : clock(std::make_shared<VirtualClock>(start)),
        centre(std::make_shared<FakeLocalNotificationCentre>()) {
    auto& registry = ServiceRegistry::instance();
    registry.registerSingleton<TimeProvider>(clock);
    registry.registerSingleton<Scheduler>(clock);
    registry.registerSingleton<TimeZoneProvider>(std::make_shared<FixedTimeZoneProvider>(zone));
    centre->clock = clock;
    registry.registerSingleton<LocalNotificationCentre>(centre);
  }

  std::shared_ptr<VirtualClock> clock;
  std::shared_ptr<FakeLocalNotificationCentre> centre;
};
