#pragma once

#include <QList>

#include "platform/add_to_calendar.h"

// Keeps the events the app hands to the calendar instead of writing files.
class FakeAddToCalendar : public AddToCalendar {
 public:
  QCoro::Task<bool> addEvent(const CalendarEvent& event) override;

  QList<CalendarEvent> events;
};
