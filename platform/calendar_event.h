#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>
#include <chrono>
#include <optional>

// An event as the app hands it to the device's calendar.
struct CalendarEvent {
  QString title;
  QString description;
  std::optional<QString> location;
  QDateTime start;
  QDateTime end;
  bool allDay = false;
  // Only the iOS calendar takes these two.
  std::optional<std::chrono::minutes> iosAlarmBefore;
  std::optional<QUrl> iosUrl;
};
