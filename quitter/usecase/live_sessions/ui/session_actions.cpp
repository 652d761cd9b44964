/*
 * Carries out what the user asks of a session by starting detached tasks or calling the calendar.
 * toggleRegistration reads the registration once and starts two independent tasks from it, one for
 * the reminders and one for the registration, so neither waits for the other or learns of its
 * failure.
 */
#include "quitter/usecase/live_sessions/ui/session_actions.h"

#include <QWidget>

#include "common/infrastructure/calendar/calendar_manager.h"
#include "common/infrastructure/platform/platform_wrapper.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"
#include "quitter/usecase/live_sessions/domain/live_sessions_change_notifier.h"
#include "quitter/usecase/live_sessions/domain/live_sessions_tracker.h"
#include "quitter/usecase/live_sessions/domain/register_to_session_use_case.h"
#include "quitter/usecase/live_sessions/domain/unregister_from_session_use_case.h"
#include "quitter/usecase/live_sessions/reminders/live_sessions_notification_scheduler.h"

namespace {

// The scheduler and the use case live until their work is through.
QCoro::Task<> liveSessionReminders(QWidget* context, LiveSession session, bool schedule) {
  LiveSessionsNotificationScheduler scheduler(context);
  if (schedule) {
    co_await scheduler.scheduleNotification(session);
  } else {
    co_await scheduler.cancelNotifications(session);
  }
}

// The id is taken by value, as is the session above: the coroutine may go on after the caller has
// returned, when a reference to the caller's session could dangle.
QCoro::Task<> liveSessionRegistration(QString id, bool registering) {
  if (registering) {
    const std::shared_ptr<RegisterToSessionUseCase> useCase = getIt<RegisterToSessionUseCase>();
    co_await useCase->execute(id);
  } else {
    const std::shared_ptr<UnregisterFromSessionUseCase> useCase = getIt<UnregisterFromSessionUseCase>();
    co_await useCase->execute(id);
  }
}

}  // namespace

void SessionActions::toggleRegistration(QWidget* context, const LiveSession& session) {
  // Both tasks get their direction from this one answer, so they agree even if the registration
  // changes while they run.
  if (getIt<LiveSessionsChangeNotifier>()->isRegistered(session.id)) {
    runDetached(liveSessionReminders(context, session, false), "Cancelling live-session reminders");
    runDetached(liveSessionRegistration(session.id, false), "Unregistering from a live session");
  } else {
    runDetached(liveSessionReminders(context, session, true), "Scheduling live-session reminders");
    runDetached(liveSessionRegistration(session.id, true), "Registering for a live session");
  }
}

void SessionActions::addToCalendar(const LiveSession& session) {
  // The callback captures nothing and looks the tracker up when it is called, so it does not
  // depend on this function's locals.
  const CalendarManager calendar(getIt<PlatformWrapper>(), [](const QString& id) {
    getIt<LiveSessionsTracker>()->logAddToCalendar(id);
  });
  calendar.addSessionToCalendar(
      {session.id, session.date, session.sessionTitle, session.sessionDescription});
}
