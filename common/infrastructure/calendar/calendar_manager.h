#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class AddToCalendar;
class PlatformWrapper;
struct CalendarEvent;

// Puts a scheduled live session into the device's calendar.
class CalendarManager {
 public:
  // What the calendar entry takes of a live session.
  struct Session {
    QString id;
    QDateTime date;
    QString sessionTitle;
    QString sessionDescription;
  };
  using AddedToCalendar = std::function<void(const QString& sessionId)>;

  // `onAdded` records the hand-over (the live sessions' analytics). The calendar is the
  // registry's when one is registered, else the desktop's.
  CalendarManager(std::shared_ptr<PlatformWrapper> platformWrapper, AddedToCalendar onAdded,
                  std::shared_ptr<AddToCalendar> calendar = nullptr);

  // Hands the event over without waiting for the user's decision, then records it.
  void addSessionToCalendar(const Session& session) const;

  CalendarEvent eventFor(const Session& session) const;

  // The product's web app ($VELMORA_WEB_APP_URL).
  static QUrl webAppAddress();

 private:
  std::shared_ptr<PlatformWrapper> m_platformWrapper;
  AddedToCalendar m_onAdded;
  std::shared_ptr<AddToCalendar> m_calendar;
};
