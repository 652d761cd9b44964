#include "common/infrastructure/calendar/calendar_manager.h"

#include "common/infrastructure/platform/platform_wrapper.h"
#include "platform/add_to_calendar.h"
#include "platform/detached_task.h"
#include "platform/service_registry.h"

namespace {
std::shared_ptr<AddToCalendar> registeredCalendar() {
  if (ServiceRegistry::instance().isRegistered<AddToCalendar>()) return getIt<AddToCalendar>();
  return std::make_shared<AddToCalendar>();
}
}  // namespace

CalendarManager::CalendarManager(std::shared_ptr<PlatformWrapper> platformWrapper,
                                 AddedToCalendar onAdded, std::shared_ptr<AddToCalendar> calendar)
    : m_platformWrapper(std::move(platformWrapper)),
      m_onAdded(std::move(onAdded)),
      m_calendar(calendar ? std::move(calendar) : registeredCalendar()) {}

QUrl CalendarManager::webAppAddress() {
  return QUrl(qEnvironmentVariable("VELMORA_WEB_APP_URL", "https://web.velmora.example"));
}

CalendarEvent CalendarManager::eventFor(const Session& session) const {
  CalendarEvent event;
  event.title = "Charla Velmora: " + session.sessionTitle;
  event.description = session.sessionDescription;
  event.start = session.date;
  event.end = session.date.addSecs(60 * 60);
  event.allDay = false;
  // Android's calendar knows no alarm or address of its own: the address goes in the location.
  if (m_platformWrapper->isAndroid()) {
    event.location = webAppAddress().toString();
  } else {
    event.iosAlarmBefore = std::chrono::hours(1);
    event.iosUrl = webAppAddress();
  }
  return event;
}

void CalendarManager::addSessionToCalendar(const Session& session) const {
  runDetached(m_calendar->addEvent(eventFor(session)), "Adding a live session to the calendar");
  if (m_onAdded) m_onAdded(session.id);
}
