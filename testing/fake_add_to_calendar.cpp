/*
 * Appends each event to a list and completes at once with success.
 */
#include "testing/fake_add_to_calendar.h"

QCoro::Task<bool> FakeAddToCalendar::addEvent(const CalendarEvent& event) {
  events.append(event);
  co_return true;
}
