#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

#include "platform/calendar_event.h"

class UrlOpener;

// The platform's add-to-calendar sheet. On the desktop the event becomes an iCalendar file under
// the app's home that the desktop's calendar opens, so the user confirms it there.
class AddToCalendar {
 public:
  // The opener hands the file to the desktop; none means the desktop's own.
  explicit AddToCalendar(std::shared_ptr<UrlOpener> opener = nullptr);
  virtual ~AddToCalendar();

  // True when the desktop took the event's file.
  virtual QCoro::Task<bool> addEvent(const CalendarEvent& event);

  // The event as one iCalendar object (RFC 5545), CRLF lines folded at 75 octets.
  static QByteArray toICalendar(const CalendarEvent& event, const QString& uid,
                                const QDateTime& stamp);

 private:
  std::shared_ptr<UrlOpener> m_opener;
};
